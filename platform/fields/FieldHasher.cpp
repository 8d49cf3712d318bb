/*
 * Lives here because following a Transform to its object needs GameObject's definition.
 */
#include "platform/fields/FieldHasher.h"

#include "platform/object/GameObject.h"

namespace tw {

std::uint64_t FieldHasher::refSequence(const Transform* target) {
    return target ? target->gameObject().sequence() : 0;
}

}  // namespace tw
