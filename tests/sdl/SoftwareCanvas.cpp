/*
 * Gives tests a Painter that draws into a memory surface through SDL's software renderer, so
 * results can be read back pixel by pixel. Shapes wait in the painter until flushed, so the
 * reading methods flush before they touch the surface.
 */
#include "SoftwareCanvas.h"

#include <algorithm>
#include <cstdlib>

namespace tw::sdl {

SoftwareCanvas::SoftwareCanvas(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
      renderer_(SDL_CreateSoftwareRenderer(surface_)),
      painter_(std::make_unique<Painter>(renderer_)) {}

// Tears down in reverse order of dependence: the painter uses the renderer, and the renderer draws
// into the surface.
SoftwareCanvas::~SoftwareCanvas() {
    painter_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

Pixel SoftwareCanvas::at(int x, int y) {
    painter_->flush();
    // Rows are pitch bytes apart, which may be more than width * 4, so the row is found in bytes
    // before indexing whole pixels.
    auto* row = static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 v = reinterpret_cast<Uint32*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, surface_->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

// Alpha is left out of the comparison.
static bool differs(Pixel p, Pixel q, int tolerance) {
    return std::abs(p.r - q.r) > tolerance || std::abs(p.g - q.g) > tolerance || std::abs(p.b - q.b) > tolerance;
}

int SoftwareCanvas::countDifferent(Pixel background, int tolerance) {
    int count = 0;
    for (int y = 0; y < surface_->h; ++y) {
        for (int x = 0; x < surface_->w; ++x) count += differs(at(x, y), background, tolerance) ? 1 : 0;
    }
    return count;
}

SDL_Rect SoftwareCanvas::inkBounds(Pixel background, int tolerance) {
    // Starting values lie outside the surface, so a maxX still at -1 means that no ink was found.
    int minX = surface_->w, minY = surface_->h, maxX = -1, maxY = -1;
    painter_->flush();
    for (int y = 0; y < surface_->h; ++y) {
        for (int x = 0; x < surface_->w; ++x) {
            if (!differs(at(x, y), background, tolerance)) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return {0, 0, 0, 0};
    // Both extremes are inclusive, hence the + 1: ink in a single column gives width 1.
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

}  // namespace tw::sdl
