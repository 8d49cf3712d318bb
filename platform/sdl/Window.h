#pragma once
// The game window and its renderer. Sizes come in two units: points (window
// and mouse coordinates) and pixels (what is drawn); they differ on high-DPI
// screens, and all drawing uses pixels.

#include <SDL.h>

#include <filesystem>

#include "platform/sdl/Vec2.h"
#include "platform/sdl/WindowOptions.h"

namespace tw::sdl {

class Window {
public:
    // Throws WindowError when there is no display or no renderer.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdlWindow() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }

    Vec2 pixelSize() const;
    Vec2 pointSize() const;
    // Pixels per point along x and y; mouse positions (points) times this are pixels.
    Vec2 pixelsPerPoint() const;

    bool fullscreen() const;
    void setFullscreen(bool on);
    // Size in points of the window when not fullscreen: what to remember.
    Vec2 windowedSize() const;

    // Handles the window's own keys (F11, Alt+Enter: toggle fullscreen) and
    // size bookkeeping; true if the event was used up.
    bool handleEvent(const SDL_Event& event);

    // Saves what has been drawn since the last present as PNG; call before present().
    bool saveScreenshot(const std::filesystem::path& file) const;
    void present();

private:
    static void refuseInvisibleDriver();
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int windowedW_;
    int windowedH_;
};

}  // namespace tw::sdl
