#pragma once
// Base of the UI controls the pointer operates (Button, Toggle, Slider,
// Dropdown, InputField): the interactable flag, the hover and press state the
// window backend draws, and what a press, drag and click do to the control.

#include "platform/object/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/object/Transient.h"
#include "platform/ui/CanvasGroupsAbove.h"
#include "platform/math/Vec2.h"

#include <array>
#include <string_view>

namespace tw {

enum class SelectableState { Normal, Highlighted, Pressed, Disabled };
constexpr auto enumNames(SelectableState) {
    return std::array<std::string_view, 4>{"Normal", "Highlighted", "Pressed", "Disabled"};
}

class Selectable : public Behaviour {
public:
    bool interactable = true;
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Interactable, enabled, on an active object, and no canvas group above
    // forbids interaction.
    bool IsInteractable() const;
    SelectableState state() const;
    Color stateColor() const;
    bool isHovered() const { return hovered_; }
    bool isPressed() const { return pressed_; }

    // Called by the input system on this control.
    virtual void pointerPressed(Vec2) {}
    virtual void pointerDragged(Vec2) {}
    // Press and release both over this control.
    virtual void clicked() {}
    // Another control (or nothing) was pressed after this one.
    virtual void deselected() {}

protected:
    Selectable() = default;
    template <class V>
    void selectableFields(V& v) {
        v("interactable", interactable);
        v("normalColor", normalColor);
        v("highlightedColor", highlightedColor);
        v("pressedColor", pressedColor);
        v("disabledColor", disabledColor);
    }

private:
    friend class InputSystem;
    Transient<bool> hovered_;
    Transient<bool> pressed_;
    mutable CanvasGroupsAbove groupsAbove_;
};

}  // namespace tw
