#pragma once
// Injects input into the current engine and reads it back. Positions are
// screen pixels from the top-left corner, y down. Injected events are
// dispatched at the start of the next frame (or at once with flush()):
//
//     tw::Input::tap({640, 360});         // press and release
//     tw::Input::tapWorld({2, 0, 3});     // the same at a ground point, through the main camera
//     engine.frame(0.02f);                // handlers run now

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

#include <string>
#include <string_view>

namespace tw {

class Input {
public:
    static void pointerMove(Vec2 screen);
    static void pointerDown(Vec2 screen);
    static void pointerUp(Vec2 screen);
    static void tap(Vec2 screen);
    // Screen point of a world point under the main camera (throws
    // std::logic_error without a camera).
    static Vec2 screenPointOf(const Vec3& world);
    static void tapWorld(const Vec3& world);
    static void typeText(std::string text);
    static void pressKey(std::string name);
    // Dispatches the queued events now instead of at the next frame.
    static void flush();

    static Vec2 mousePosition();
    static bool isPointerDown();
    // Whether the key was pressed in this frame's input (and not taken by
    // the input field being typed in).
    static bool GetKeyDown(std::string_view name);
    // Whether any key was, by the same rule (most frames none was).
    static bool anyKeyDown();
};

}  // namespace tw
