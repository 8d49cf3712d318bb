/*
 * Tests hovered against the object's subtree; with nothing hovered the answer is false.
 */
#include "platform/ui/PointerEvent.h"

#include "platform/object/GameObject.h"

namespace tw {

bool PointerEvent::isOver(const GameObject& object) const {
    return hovered && hovered->transform().IsChildOf(object.transform());
}

}  // namespace tw
