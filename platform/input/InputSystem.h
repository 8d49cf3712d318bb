#pragma once
// Pointer and keyboard input of an engine. Events are queued as they arrive
// (from the window backend or a test) and dispatched at the start of the next
// frame, in arrival order:
//  - the pointer is picked UI first (frontmost UI element that catches it),
//    then world objects (topmost collider under the pointer, through the main
//    camera, and only inside its viewport: the letterbox bars hold no world);
//  - OnPointerDown goes to the picked object, or the nearest ancestor with a
//    behaviour that has the hook; OnPointerUp goes the same way from the object
//    pressed, wherever the pointer is released; OnPointerEnter/Exit follow the
//    hovered object and its ancestors;
//  - a press and release over the same interactable control clicks it
//    (a Button calls its handlers, a Toggle flips, a Dropdown opens, an
//    InputField takes focus); dragging over a Slider sets its value.

#include "platform/input/InputEvent.h"
#include "platform/object/Ref.h"
#include "platform/ui/UiLayout.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class Behaviour;
class BehaviourType;
class Dropdown;
class GameObject;
class InputField;
class Selectable;
struct PointerEvent;

class InputSystem {
public:
    void pointerMove(Vec2 screen) { live({Kind::Move, screen, {}}); }
    void pointerDown(Vec2 screen) { live({Kind::Down, screen, {}}); }
    void pointerUp(Vec2 screen) { live({Kind::Up, screen, {}}); }
    void typeText(std::string text) { live({Kind::Text, {}, std::move(text)}); }
    // Key names: "escape", "space", "enter", "backspace", "1", "a", "f11", ...
    void key(std::string name) { live({Kind::Key, {}, std::move(name)}); }
    // The window gained or lost the focus, was minimised or restored: told to
    // the Application (and its behaviours) when dispatched, like any input.
    void windowFocused(bool focused) { live({Kind::Focus, {}, focused ? "on" : "off"}); }
    void windowPaused(bool paused) { live({Kind::Pause, {}, paused ? "on" : "off"}); }
    // Queues an event whatever setLiveInputIgnored says (a replay's events).
    void queue(InputEvent event) { queue_.push_back(std::move(event)); }
    // While a recording is replayed, events from the window, tests or the
    // autoplayer are dropped: the recording holds the ones that happened.
    void setLiveInputIgnored(bool ignored) { liveIgnored_ = ignored; }

    void dispatch();
    // Told at every dispatch (once a frame) of the events it is about to
    // dispatch, possibly none: a recorder of the run's input listens here.
    void setDispatchObserver(std::function<void(const std::vector<InputEvent>&)> observer) {
        observer_ = std::move(observer);
    }

    Vec2 position() const { return position_; }
    bool isPressed() const { return pressed_; }
    // Whether the pointer is over a UI element that catches it, now.
    bool isOverUi();
    // Whether `name` was pressed in the events dispatched this frame; keys
    // taken by a focused input field do not count.
    bool keyDown(std::string_view name) const;
    bool anyKeyDown() const { return !keysDown_.empty(); }
    GameObject* hovered() const;
    InputField* focusedField() const;

private:
    using Kind = InputEvent::Kind;
    struct Hit {
        GameObject* object = nullptr;
        bool ui = false;
        Vec3 world;
    };
    using Hook = void (*)(Behaviour&, const PointerEvent&);

    Hit pick(Vec2 screen);
    PointerEvent event(const Hit& hit) const;
    // The pointer moved to `screen`: what lies there gets the hover, a
    // pressed control is dragged; `under` is what lay there first. Returns
    // whether a hook ran (an enter, exit or drag may change the screen; if
    // none ran, `under` is what a pick finds there still).
    bool move(Vec2 screen, Hit& under);
    void down(Vec2 screen);
    void up(Vec2 screen);
    // Returns whether an enter or exit hook ran.
    bool hover(const Hit& hit);
    static Hook hookOf(const BehaviourType& type, int which);
    static bool sendTo(GameObject& object, int which, const PointerEvent& e);
    static void bubble(GameObject* from, int which, const PointerEvent& e);
    static Selectable* controlOf(GameObject* object);

    std::vector<InputEvent> queue_, processing_;
    std::function<void(const std::vector<InputEvent>&)> observer_;
    bool liveIgnored_ = false;

    void live(InputEvent event) {
        if (!liveIgnored_) queue(std::move(event));
    }
    std::vector<UiElement> elements_;
    std::vector<std::string> keysDown_;
    Vec2 position_, pressPosition_;
    bool pressed_ = false;
    Ref<GameObject> hover_, press_;
    Ref<Selectable> pressedControl_, hoveredControl_;
    Ref<InputField> focused_;
    Ref<Dropdown> open_;
    int pressedRow_ = -1;
};

}  // namespace tw
