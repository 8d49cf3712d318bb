/*
 * Works out a control's state and colour afresh on each call, stateColor() building on state() and
 * that on IsInteractable().
 */
#include "platform/ui/Selectable.h"

#include "platform/object/GameObject.h"

namespace tw {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && !groupsAbove_.forbid(transform());
}

SelectableState Selectable::state() const {
    // Tested first, so a control disabled while held reports Disabled even if pressed_ is still
    // true.
    if (!IsInteractable()) return SelectableState::Disabled;
    if (pressed_) return SelectableState::Pressed;
    return hovered_ ? SelectableState::Highlighted : SelectableState::Normal;
}

Color Selectable::stateColor() const {
    switch (state()) {
        case SelectableState::Disabled: return disabledColor;
        case SelectableState::Pressed: return pressedColor;
        case SelectableState::Highlighted: return highlightedColor;
        // Leaves the switch for the final return, which gives every path a colour.
        case SelectableState::Normal: break;
    }
    return normalColor;
}

}  // namespace tw
