/*
 * Works out a control's state on demand from its own flags and the canvas groups around it.
 * IsInteractable decides first, then a press outranks hovering, and stateColor maps the result to
 * a colour.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/object/GameObject.h"

namespace tw {

bool Selectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    // Starts at the control's own object, so a group placed there counts too.
    for (const Transform* t = &transform(); t; t = t->parent()) {
        const CanvasGroup* g = t->gameObject().GetComponent<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        if (!g->interactable) return false;
        // Comes after the group's own flag is read: a group that ignores its parents can still
        // forbid interaction itself.
        if (g->ignoreParentGroups) break;
    }
    return true;
}

SelectableState Selectable::state() const {
    if (!IsInteractable()) return SelectableState::Disabled;
    if (pressed_) return SelectableState::Pressed;
    return hovered_ ? SelectableState::Highlighted : SelectableState::Normal;
}

Color Selectable::stateColor() const {
    switch (state()) {
        case SelectableState::Disabled: return disabledColor;
        case SelectableState::Pressed: return pressedColor;
        case SelectableState::Highlighted: return highlightedColor;
        case SelectableState::Normal: break;
    }
    return normalColor;
}

}  // namespace tw
