/*
 * Routes SDL events into the engine: handle sorts them by type, passing keys to handleKey and
 * window changes to handleWindow, and scales mouse positions through pixels. A typed character can
 * arrive twice, as a key press and as text, and handleKey holds back the press while a field has
 * the focus. The result is false for events that were ignored.
 */
#include "platform/sdl/InputTranslator.h"

#include "platform/system/Application.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/sdl/EngineTypes.h"

namespace tw::sdl {

// The ranges rely on SDL numbering these keys consecutively, so F5 becomes 1 + 4, "f5". Keypad 0
// follows keypad 9 in that numbering, so it needs its own case below. Keypad digits share the
// names of the main row, so one binding serves both.
std::optional<std::string> InputTranslator::keyName(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('a' + (key - SDLK_a)));
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>('0' + (key - SDLK_0)));
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return std::string(1, static_cast<char>('1' + (key - SDLK_KP_1)));
    if (key >= SDLK_F1 && key <= SDLK_F12) return "f" + std::to_string(1 + (key - SDLK_F1));
    switch (key) {
        case SDLK_KP_0: return "0";
        case SDLK_ESCAPE: return "escape";
        case SDLK_AC_BACK: return "escape";  // the back button of some keyboards and remotes
        case SDLK_SPACE: return "space";
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "enter";
        case SDLK_BACKSPACE: return "backspace";
        case SDLK_TAB: return "tab";
        case SDLK_DELETE: return "delete";
        case SDLK_LEFT: return "left";
        case SDLK_RIGHT: return "right";
        case SDLK_UP: return "up";
        case SDLK_DOWN: return "down";
        case SDLK_PLUS:
        case SDLK_KP_PLUS: return "plus";
        case SDLK_MINUS:
        case SDLK_KP_MINUS: return "minus";
        default: return std::nullopt;
    }
}

bool InputTranslator::isEditingKey(const std::string& name) {
    return name == "backspace" || name == "enter" || name == "escape" || name == "tab" || name == "delete" ||
           name == "left" || name == "right";
}

// With a ratio of 2, the window point (100, 50) becomes the pixel (200, 100).
Vec2 InputTranslator::pixels(int x, int y) const {
    return {static_cast<float>(x) * pixelsPerPoint_.x, static_cast<float>(y) * pixelsPerPoint_.y};
}

bool InputTranslator::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: {
            Input::pointerMove(toEngine(pixels(event.motion.x, event.motion.y)));
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Other buttons are ignored on both press and release, so the engine gets no release
            // without its press from them.
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            const ::tw::Vec2 p = toEngine(pixels(event.button.x, event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN) Input::pointerDown(p);
            else Input::pointerUp(p);
            return true;
        }
        case SDL_TEXTINPUT:
            Input::typeText(event.text.text);
            return true;
        case SDL_KEYDOWN: return handleKey(event.key);
        case SDL_WINDOWEVENT: return handleWindow(event.window);
        case SDL_QUIT:
            Application::Quit();
            return true;
        default: return false;
    }
}

bool InputTranslator::handleKey(const SDL_KeyboardEvent& key) {
    if (key.repeat && key.keysym.sym != SDLK_BACKSPACE) return false;  // held keys act once, except erasing
    // Keys without a name stop here, before the engine is asked about its focus.
    std::optional<std::string> name = keyName(key.keysym.sym);
    if (!name) return false;
    // With a field focused, pressing 1 is dropped here and reaches the field through SDL_TEXTINPUT
    // instead, while backspace, which produces no text, still goes through.
    if (Engine::current().input().focusedField() && !isEditingKey(*name)) return false;
    Input::pressKey(*name);
    return true;
}

// Focus and minimising are reported separately, since a window can lose the focus and stay
// visible. Closing the last window can also bring an SDL_QUIT, so Application::Quit may be called
// twice.
bool InputTranslator::handleWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: Engine::current().input().windowFocused(true); return true;
        case SDL_WINDOWEVENT_FOCUS_LOST: Engine::current().input().windowFocused(false); return true;
        case SDL_WINDOWEVENT_MINIMIZED: Engine::current().input().windowPaused(true); return true;
        case SDL_WINDOWEVENT_RESTORED: Engine::current().input().windowPaused(false); return true;
        case SDL_WINDOWEVENT_CLOSE: Application::Quit(); return true;  // whatever SDL's quit-on-last-window hint says
        default: return false;
    }
}

}  // namespace tw::sdl
