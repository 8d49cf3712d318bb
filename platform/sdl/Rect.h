#pragma once
// An axis-aligned rectangle: top-left corner and size, y growing downwards.

#include "platform/sdl/Vec2.h"

namespace tw::sdl {

struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    constexpr Vec2 centre() const { return {x + w / 2, y + h / 2}; }
    constexpr Vec2 topLeft() const { return {x, y}; }
    constexpr float right() const { return x + w; }
    constexpr float bottom() const { return y + h; }
    // Shrunk by d on every side (grown for negative d).
    constexpr Rect inset(float d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
    constexpr Rect offset(Vec2 d) const { return {x + d.x, y + d.y, w, h}; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace tw::sdl
