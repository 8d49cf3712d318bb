#pragma once
// A painter drawing into a memory surface through SDL's software renderer,
// with pixel read-back for assertions.

#include <SDL.h>

#include <memory>

#include "platform/sdl/Painter.h"

namespace tw::sdl {

struct Pixel {
    int r, g, b, a;
};

class SoftwareCanvas {
public:
    SoftwareCanvas(int width, int height);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    Painter& painter() { return *painter_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // Flushes pending drawing, then reads one pixel.
    Pixel at(int x, int y);
    // Pixels differing from `background` by more than `tolerance` in any channel.
    int countDifferent(Pixel background, int tolerance = 8);
    // Bounding box of those pixels; w = 0 if there are none.
    SDL_Rect inkBounds(Pixel background, int tolerance = 8);

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<Painter> painter_;
};

}  // namespace tw::sdl
