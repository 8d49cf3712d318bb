/*
 * A value type for three floats, with named unit directions and the products that rotation code
 * builds on. Methods return new vectors and leave their inputs alone; only the compound operators
 * modify the object. The static helpers are written in terms of the operators and magnitude()
 * declared beside them, so a change to one of those reaches Distance, Lerp and MoveTowards too.
 */
#pragma once
// A 3-vector of floats. World space has y up; the ground is the x-z plane.

#include <algorithm>
#include <cmath>

namespace tw {

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 down() { return {0, -1, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 back() { return {0, 0, -1}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 left() { return {-1, 0, 0}; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Unit vector in the same direction; zero for (almost) zero vectors.
    Vec3 normalized() const {
        const float m = magnitude();
        return m > 1e-5f ? Vec3(x / m, y / m, z / m) : Vec3();
    }

    static float Distance(const Vec3& a, const Vec3& b) { return (a - b).magnitude(); }
    static constexpr float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Operand order sets the sign: Cross(right(), up()) gives (0, 0, 1), which is forward(), and
    // swapping the two gives back(). Parallel vectors give zero.
    static constexpr Vec3 Cross(const Vec3& a, const Vec3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vec3 Scale(const Vec3& a, const Vec3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
        // Clamping keeps the result between the end points, so t = 1.5 acts as t = 1 and a
        // negative t yields a.
        t = std::clamp(t, 0.0f, 1.0f);
        return a + (b - a) * t;
    }
    // Moves from `current` towards `target` by at most `maxDistance`.
    static Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
        const Vec3 d = target - current;
        const float m = d.magnitude();
        // Returning target itself prevents overshoot and lets repeated calls land on it exactly.
        // The m == 0 test matters for a negative maxDistance, where the first test fails and d / m
        // would divide zero by zero.
        if (m <= maxDistance || m == 0) return target;
        // d / m has length 1, so the step is maxDistance long: from the origin towards (10, 0, 0)
        // with 3 gives (3, 0, 0).
        return current + d / m * maxDistance;
    }

    constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(const Vec3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(const Vec3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // Compares the components exactly, with no tolerance, so results that differ only by rounding
    // are unequal.
    constexpr bool operator==(const Vec3&) const = default;
};

constexpr Vec3 operator*(float s, const Vec3& v) { return v * s; }

}  // namespace tw
