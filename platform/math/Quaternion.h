#pragma once
// A rotation as a unit quaternion. Angles are in degrees. Euler angles apply
// z, then x, then y (roll, pitch, yaw); a positive yaw turns +z towards +x.

#include "platform/math/Vec3.h"

#include <cmath>

namespace tw {

struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {}; }
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(const Vec3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleAxis(float degrees, const Vec3& axis);
    // Rotation whose forward (+z) points along `forward` with `up` as close to
    // its up as possible; identity for a zero direction.
    static Quaternion LookRotation(const Vec3& forward, const Vec3& up = Vec3::up());
    // Spherical interpolation by t clamped to 0..1, along the shorter arc.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear interpolation by t clamped to 0..1, along the shorter arc.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);

    // Euler angles in degrees, each in [0, 360).
    Vec3 eulerAngles() const;
    // eulerAngles().y alone: the turn about the vertical axis.
    float yawDegrees() const;
    // Inline, like the products below: every moving object runs these each step.
    Quaternion normalized() const {
        const float m = std::sqrt(x * x + y * y + z * z + w * w);
        if (m < 1e-12f) return identity();
        return {x / m, y / m, z / m, w / m};
    }

    Quaternion operator*(const Quaternion& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vec3 operator*(const Vec3& v) const {
        const Vec3 u(x, y, z);
        const Vec3 t = Vec3::Cross(u, v) * 2.0f;
        return v + t * w + Vec3::Cross(u, t);
    }
    constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace tw
