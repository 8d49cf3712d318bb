/*
 * Opens one SDL window with a renderer attached, answers size and fullscreen queries about it, and
 * closes both again. The constructor works in a fixed order: video subsystem, driver check,
 * window, renderer. Each failure first undoes the steps already taken, then throws, because a
 * destructor does not run for an object whose constructor threw. Pixel and point sizes are asked
 * from SDL at each call, while the windowed size lives in two fields that resize events update, so
 * it outlasts a spell in fullscreen.
 */
#include "platform/sdl/Window.h"

#include <string>

#include "platform/system/Log.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/WindowError.h"

namespace tw::sdl {

// Without a display SDL falls back to its offscreen driver, which would run
// the game where nobody can see it. Only a driver asked for by name (tests,
// tools rendering to a file) may be one that shows nothing.
void Window::refuseInvisibleDriver() {
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const bool invisible = driver == "offscreen" || driver == "dummy";
    // SDL_GetHint also sees the SDL_VIDEODRIVER environment variable, so a driver chosen either
    // way passes.
    if (!invisible || SDL_GetHint(SDL_HINT_VIDEODRIVER)) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw WindowError("No display found (set DISPLAY to use a window). Run with --headless to play without a window.");
}

Window::Window(const WindowOptions& options) : windowedW_(options.width), windowedH_(options.height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw WindowError(std::string("Cannot open a window (") + SDL_GetError() +
                          "). Is a display available? Run with --headless to play without a window.");
    }
    refuseInvisibleDriver();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (!window_) {
        // Copied before the cleanup, since later SDL calls may overwrite the error text.
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("Cannot open a window (" + reason + "). Run with --headless to play without a window.");
    }
    SDL_SetWindowMinimumSize(window_, 640, 360);
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_ = SDL_CreateRenderer(window_, -1, rendererFlags);
    if (!renderer_) {
        Log::warning(std::string("No accelerated renderer (") + SDL_GetError() + "), drawing in software");
        // The software fallback asks for no vsync, whatever the options say, so the caller has to
        // pace the frames.
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        std::string reason = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("Cannot draw into the window (" + reason + ").");
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Window::~Window() {
    // The renderer belongs to the window, so it goes first; the video subsystem goes last.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::pixelSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 Window::pointSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// A window 1280 points wide with 2560 pixels of output gives 2. A zero size, which would divide by
// zero, gives 1.
Vec2 Window::pixelsPerPoint() const {
    Vec2 px = pixelSize();
    Vec2 pt = pointSize();
    return {pt.x > 0 ? px.x / pt.x : 1, pt.y > 0 ? px.y / pt.y : 1};
}

bool Window::fullscreen() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void Window::setFullscreen(bool on) {
    if (on == fullscreen()) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::warning(std::string("Cannot change fullscreen mode: ") + SDL_GetError());
    }
}

Vec2 Window::windowedSize() const { return {static_cast<float>(windowedW_), static_cast<float>(windowedH_)}; }

bool Window::handleEvent(const SDL_Event& event) {
    // Key repeats are skipped; otherwise holding F11 would flip the mode back and forth.
    if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        SDL_Keycode key = event.key.keysym.sym;
        bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
        if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
            setFullscreen(!fullscreen());
            return true;
        }
    }
    // Sizes reported in fullscreen are ignored, so the desktop's size never replaces the one to
    // return to. The event is not used up: false is still returned and the caller can react to the
    // resize too.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && !fullscreen()) {
        windowedW_ = event.window.data1;
        windowedH_ = event.window.data2;
    }
    return false;
}

bool Window::saveScreenshot(const std::filesystem::path& file) const { return Screenshot::save(renderer_, file); }

void Window::present() { SDL_RenderPresent(renderer_); }

}  // namespace tw::sdl
