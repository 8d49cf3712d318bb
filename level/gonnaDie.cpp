/*
 * Passes an enemy's entry into the trigger on to the ally.
 */
#include "level/gonnaDie.h"

#include "level/sadReaction.h"
#include "platform/object/GameObject.h"

namespace tw {

void gonnaDie::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Enemy")) return;
    // The cast gives null for an ally that does not implement sadReaction.
    if (auto* ally = dynamic_cast<sadReaction*>(tovik.get())) ally->getSad();
}

}  // namespace tw
