#pragma once
// The one conversion between the engine's maths types (platform/math: Vec2,
// Rect with its minimum corner and width/height, Color) and the drawing types
// of this backend (Vec2, Rect with x, y, w, h, Rgba). Both rectangles have
// the same corner and size; hit tests use the engine's Rect::contains (edges
// included), the backend's Rect only draws.

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"
#include "platform/sdl/Rect.h"
#include "platform/sdl/Rgba.h"
#include "platform/sdl/Vec2.h"

namespace tw::sdl {

constexpr Vec2 toVec2(::tw::Vec2 v) { return {v.x, v.y}; }
constexpr ::tw::Vec2 toEngine(Vec2 v) { return {v.x, v.y}; }
constexpr Rect toRect(const ::tw::Rect& r) { return {r.x, r.y, r.width, r.height}; }
constexpr Rgba toRgba(const Color& c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace tw::sdl
