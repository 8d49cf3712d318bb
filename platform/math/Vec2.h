/*
 * A plain value type for two floats. Operators build new values or, in the compound forms, change
 * x and y in place and return the same object for chaining. Whatever needs a length goes through
 * magnitude(), whose std::sqrt is why those methods are not constexpr.
 */
#pragma once
// A 2-vector of floats: screen points, sizes and the x-z ground plane.

#include <cmath>

namespace tw {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vec2 zero() { return {0, 0}; }
    static constexpr Vec2 one() { return {1, 1}; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    Vec2 normalized() const {
        const float m = magnitude();
        // The threshold avoids dividing by a length near zero: (3, 4) has length 5 and gives (0.6,
        // 0.8), while a length of 0.00001 or less gives (0, 0).
        return m > 1e-5f ? Vec2(x / m, y / m) : Vec2();
    }

    static float Distance(Vec2 a, Vec2 b) { return Vec2(a.x - b.x, a.y - b.y).magnitude(); }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    // t is not clamped here, unlike in Vec3::Lerp: from 0 to 10, t = 1.5 gives 15.
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

}  // namespace tw
