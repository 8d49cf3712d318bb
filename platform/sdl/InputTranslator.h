#pragma once
// Turns SDL mouse, keyboard, text and window events into the engine's input
// injection and application state. Mouse positions arrive in window points
// and go to the engine in pixels. Keys go by the engine's key names
// ("escape", "space", "1", "a", "f1", ...); what a key does is up to the
// scene's own bindings (a KeyBindings behaviour). Closing the window asks the
// application to quit. While an input field has the focus only its editing
// keys are passed on, so typing a digit or a space does not also change the
// game speed or pause it.

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/sdl/Vec2.h"

namespace tw::sdl {

class InputTranslator {
public:
    explicit InputTranslator(Vec2 pixelsPerPoint = {1, 1}) : pixelsPerPoint_(pixelsPerPoint) {}
    void setPixelsPerPoint(Vec2 ratio) { pixelsPerPoint_ = ratio; }

    // True when the event meant something to the engine.
    bool handle(const SDL_Event& event);

    // The engine's name of a key, or none for keys the game has no use for.
    static std::optional<std::string> keyName(SDL_Keycode key);
    static bool isEditingKey(const std::string& name);

private:
    bool handleKey(const SDL_KeyboardEvent& key);
    bool handleWindow(const SDL_WindowEvent& window);
    Vec2 pixels(int x, int y) const;

    Vec2 pixelsPerPoint_;
};

}  // namespace tw::sdl
