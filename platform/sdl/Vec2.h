#pragma once
// A point or direction on the drawing plane, in whatever units the caller uses
// (pixels on screen, or the local units of an art piece).

#include <cmath>

namespace tw::sdl {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::hypot(x, y); }
    Vec2 normalised() const {
        float l = length();
        return l > 0 ? Vec2{x / l, y / l} : Vec2{};
    }
    // The direction turned a quarter to the left (counter-clockwise in maths axes).
    constexpr Vec2 perpendicular() const { return {-y, x}; }
    static Vec2 polar(float radius, float angle) {
        return {radius * std::cos(angle), radius * std::sin(angle)};
    }
};

constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

}  // namespace tw::sdl
