/*
 * Tests whether the hovered object sits under a given one; nothing hovered gives false.
 */
#include "platform/PointerEvent.h"

#include "platform/GameObject.h"

namespace tw {

bool PointerEvent::isOver(const GameObject& object) const {
    return hovered && hovered->transform().IsChildOf(object.transform());
}

}  // namespace tw
