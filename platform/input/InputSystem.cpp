/*
 * Turns queued input events into calls on game objects and UI controls, one batch per dispatch.
 * Every pointer event first goes through move, which picks what lies under the pointer and updates
 * hover and drag; a press or a release then does its own work. The press remembers its object,
 * control or list row, and the release compares against that memory to decide on a click. Hooks
 * can change the scene between these steps, so what is remembered is held in Refs that are read
 * again and tested for null.
 */
#include "platform/input/InputSystem.h"

#include "platform/object/BehaviourType.h"
#include "platform/render/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Dropdown.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/ui/InputField.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/Selectable.h"
#include "platform/system/Application.h"

#include <algorithm>

namespace tw {

namespace {
enum Which { Down, Up, Enter, Exit };

bool contains(const std::vector<GameObject*>& chain, GameObject* o) {
    return std::find(chain.begin(), chain.end(), o) != chain.end();
}

// Lists the object itself first, then its ancestors up to the root. Null gives an empty chain, so
// callers can pass the object of a pick that found nothing.
std::vector<GameObject*> chainOf(GameObject* o) {
    std::vector<GameObject*> chain;
    for (Transform* t = o ? &o->transform() : nullptr; t; t = t->parent()) chain.push_back(&t->gameObject());
    return chain;
}
}  // namespace

void InputSystem::dispatch() {
    keysDown_.clear();
    // Events queued by hooks during this dispatch land in the other vector and wait for the next
    // one, instead of growing the vector being walked.
    processing_.swap(queue_);
    if (observer_) observer_(processing_);
    for (const InputEvent& q : processing_) {
        switch (q.kind) {
            case Kind::Move: {
                Hit under;
                move(q.at, under);
                break;
            }
            case Kind::Down: down(q.at); break;
            case Kind::Up: up(q.at); break;
            case Kind::Text:
                if (InputField* f = focused_.get()) f->type(q.text);
                break;
            case Kind::Key:
                if (InputField* f = focusedField()) f->key(q.text);  // the field being typed in takes the key
                else keysDown_.push_back(q.text);
                break;
            case Kind::Focus: Application::setFocused(q.text == "on"); break;
            case Kind::Pause: Application::setPaused(q.text == "on"); break;
        }
    }
    processing_.clear();
}

bool InputSystem::keyDown(std::string_view name) const {
    return std::find(keysDown_.begin(), keysDown_.end(), name) != keysDown_.end();
}

GameObject* InputSystem::hovered() const { return hover_.get(); }

// A press elsewhere deselects the field but leaves focused_ set, so the field itself is asked
// whether it still has the focus.
InputField* InputSystem::focusedField() const {
    InputField* f = focused_.get();
    return f && f->isFocused() ? f : nullptr;
}

// Picks afresh at the last dispatched position instead of reading hover_, so it can cost a layout
// build per call.
bool InputSystem::isOverUi() { return pick(position_).ui; }

InputSystem::Hit InputSystem::pick(Vec2 screen) {
    Hit hit;
    if (Dropdown* open = open_.get(); open && open->optionAt(screen) >= 0) {
        hit.object = &open->gameObject();  // the open list lies over everything
        hit.ui = true;
        return hit;
    }
    UiLayout::build(elements_);
    if (GameObject* ui = UiLayout::pick(elements_, screen)) {
        hit.object = ui;
        hit.ui = true;
        return hit;
    }
    if (const Camera* cam = Camera::main()) {
        const Vec3 ground = cam->ScreenToWorldPoint(screen);
        // The ground point serves as the world position when no collider is picked, and also
        // outside the viewport. Without a main camera the position keeps its default.
        hit.world = ground;
        if (!cam->viewportContains(screen)) return hit;
        if (Collider* c = Engine::current().physics().pickTopDown(ground.x, ground.z, &hit.world))
            hit.object = &c->gameObject();
    }
    return hit;
}

// Reads position_ and pressPosition_ as they stand. down runs its move before storing the new
// press position, so enter and exit hooks run by a press still see the previous one.
PointerEvent InputSystem::event(const Hit& hit) const {
    PointerEvent e;
    e.position = position_;
    e.pressPosition = pressPosition_;
    e.worldPosition = hit.world;
    e.target = hit.object;
    e.hovered = hit.object;
    e.overUi = hit.ui;
    return e;
}

InputSystem::Hook InputSystem::hookOf(const BehaviourType& type, int which) {
    switch (which) {
        case Down: return type.pointerDown;
        case Up: return type.pointerUp;
        case Enter: return type.pointerEnter;
        default: return type.pointerExit;
    }
}

bool InputSystem::sendTo(GameObject& object, int which, const PointerEvent& e) {
    bool any = false;
    // An index with the size read at each step copes with a hook that adds behaviours to the
    // object. All active hooks of the object run, not just the first.
    for (std::size_t i = 0; i < object.behaviours().size(); ++i) {
        Behaviour& b = *object.behaviours()[i];
        const Hook hook = hookOf(b.behaviourType(), which);
        if (!hook || !b.isActiveAndEnabled() || b.isBeingDestroyed()) continue;
        any = true;
        hook(b, e);
    }
    return any;
}

// A disabled behaviour does not count as a taker: sendTo returns false for it and the event goes
// on to the parent.
void InputSystem::bubble(GameObject* from, int which, const PointerEvent& e) {
    for (GameObject* o : chainOf(from))
        if (sendTo(*o, which, e)) return;
}

Selectable* InputSystem::controlOf(GameObject* object) {
    return object ? object->GetComponentInParent<Selectable>() : nullptr;
}

// Only the parts of the two chains that differ get hooks. Moving from child B to child C of the
// same parent A compares B, A with C, A: B exits, C enters and A hears nothing.
bool InputSystem::hover(const Hit& hit) {
    bool hooked = false;
    GameObject* before = hover_.get();
    if (before != hit.object) {
        const auto oldChain = chainOf(before), newChain = chainOf(hit.object);
        const PointerEvent e = event(hit);
        // sendTo stands to the left of the ||, so it runs even when hooked is already true.
        for (GameObject* o : oldChain)
            if (!contains(newChain, o)) hooked = sendTo(*o, Exit, e) || hooked;
        for (GameObject* o : newChain)
            if (!contains(oldChain, o)) hooked = sendTo(*o, Enter, e) || hooked;
        hover_ = hit.object;
    }
    Selectable* control = controlOf(hit.object);
    if (Selectable* old = hoveredControl_.get(); old && old != control) old->hovered_ = false;
    if (control) control->hovered_ = true;
    hoveredControl_ = control;
    return hooked;
}

bool InputSystem::move(Vec2 screen, Hit& under) {
    position_ = screen;
    under = pick(screen);
    bool hooked = hover(under);
    // A pressed control is dragged wherever the pointer goes, even when something else lies under
    // it.
    if (Selectable* c = pressedControl_.get(); c && pressed_) {
        c->pointerDragged(screen);
        hooked = true;
    }
    return hooked;
}

// A press and a release look again at what lies under the pointer only when
// their move ran a hook: building the layout is most of a pick.
void InputSystem::down(Vec2 screen) {
    Hit hit;
    const bool hooked = move(screen, hit);
    // Set after the move, so that arriving at the press position is not taken for a drag of this
    // press.
    pressed_ = true;
    pressPosition_ = screen;
    pressedRow_ = -1;
    if (hooked) hit = pick(screen);
    Dropdown* open = open_.get();
    if (open && open->isExpanded()) {
        pressedRow_ = open->optionAt(screen);
        // No control is pressed and no Down hook runs for a row; the release goes by pressedRow_
        // alone.
        if (pressedRow_ >= 0) return;  // a row of the open list takes the press
        if (controlOf(hit.object) != open) open->Hide();
    }
    Selectable* control = controlOf(hit.object);
    // A control that cannot be used counts as none: a focused field is still deselected and the
    // Down hooks still run.
    if (control && !control->IsInteractable()) control = nullptr;
    if (InputField* f = focused_.get(); f && static_cast<Selectable*>(f) != control) f->deselected();
    press_ = hit.object;
    pressedControl_ = control;
    if (control) {
        control->pressed_ = true;
        control->pointerPressed(screen);
    }
    bubble(hit.object, Down, event(hit));
}

void InputSystem::up(Vec2 screen) {
    Hit hit;
    // pressed_ is still true during this move, so the pressed control gets a last drag at the
    // release position.
    const bool hooked = move(screen, hit);
    pressed_ = false;
    if (pressedRow_ >= 0) {
        Dropdown* open = open_.get();
        // Pressing row 2 and releasing on row 2 selects it; releasing on row 3 or off the list
        // selects nothing and does not hide the list.
        if (open && open->optionAt(screen) == pressedRow_) {
            open->setValue(pressedRow_);
            open->Hide();
        }
        pressedRow_ = -1;
        return;
    }
    if (hooked) hit = pick(screen);
    PointerEvent e = event(hit);
    GameObject* pressed = press_.get();
    // From here target is the object pressed, while hovered stays the object under the pointer at
    // release.
    e.target = pressed;
    bubble(pressed, Up, e);
    // Read only after the Up hooks, which may have changed the scene; IsInteractable is asked
    // again below for the same reason.
    Selectable* control = pressedControl_.get();
    if (control) control->pressed_ = false;
    if (control && controlOf(hit.object) == control && control->IsInteractable()) {
        control->clicked();
        if (auto* field = dynamic_cast<InputField*>(control)) focused_ = field;
        if (auto* list = dynamic_cast<Dropdown*>(control)) open_ = list;
    }
    press_.reset();
    pressedControl_.reset();
}

}  // namespace tw
