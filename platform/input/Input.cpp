/*
 * Forwards each static call to the InputSystem of the current engine and keeps no state of its
 * own.
 */
#include "platform/input/Input.h"

#include "platform/render/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"

#include <stdexcept>

namespace tw {

namespace {
// Looked up on every call, so input goes to whichever engine is current at that moment.
InputSystem& input() { return Engine::current().input(); }
}  // namespace

void Input::pointerMove(Vec2 screen) { input().pointerMove(screen); }
void Input::pointerDown(Vec2 screen) { input().pointerDown(screen); }
void Input::pointerUp(Vec2 screen) { input().pointerUp(screen); }

// The press has to precede the release, both at the same point.
void Input::tap(Vec2 screen) {
    pointerDown(screen);
    pointerUp(screen);
}

Vec2 Input::screenPointOf(const Vec3& world) {
    const Camera* cam = Camera::main();
    // tapWorld maps its point here first, so without a camera it throws before any press or
    // release is injected.
    if (!cam) throw std::logic_error("no camera to map a world point to the screen");
    return cam->WorldToScreenPoint(world);
}

void Input::tapWorld(const Vec3& world) { tap(screenPointOf(world)); }
void Input::typeText(std::string text) { input().typeText(std::move(text)); }
void Input::pressKey(std::string name) { input().key(std::move(name)); }
void Input::flush() { input().dispatch(); }
Vec2 Input::mousePosition() { return input().position(); }
bool Input::isPointerDown() { return input().isPressed(); }
bool Input::GetKeyDown(std::string_view name) { return input().keyDown(name); }

bool Input::anyKeyDown() { return input().anyKeyDown(); }

}  // namespace tw
