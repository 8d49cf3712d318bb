#include "platform/math/Quaternion.h"

#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

struct Matrix3 {
    float m[3][3];
};

Matrix3 toMatrix(const Quaternion& q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    return {{{1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y)},
             {2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x)},
             {2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y)}}};
}

// Rotation whose columns are the given orthonormal axes.
Quaternion fromAxes(const Vec3& r, const Vec3& u, const Vec3& f) {
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // For a rotation, trace + 1 is 4*w*w, so s is 4*w here. The other branches start from the
    // largest diagonal entry to keep the divisor s away from zero: a half turn about y has the
    // diagonal -1, 1, -1, so s = 4 and the result is (0, 1, 0, 0).
    if (trace > 0) {
        const float s = std::sqrt(trace + 1) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, s / 4};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1 + m00 - m11 - m22) * 2;
        q = {s / 4, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1 + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, s / 4, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1 + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, s / 4, (m10 - m01) / s};
    }
    return q.normalized();
}

float wrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative angle plus 360 can round to 360 itself, which becomes 0; -90 gives 270.
    return d >= 360.0f ? 0.0f : d;
}

// The pitch's sine and the yaw (radians) of the Euler angles of `r`.
float pitchSine(const Matrix3& r) { return std::clamp(-r.m[1][2], -1.0f, 1.0f); }
float yawOf(const Matrix3& r, float sx) {
    return std::fabs(sx) < 0.99999f ? std::atan2(r.m[0][2], r.m[2][2]) : std::atan2(-r.m[2][0], r.m[0][0]);
}

// The turn by `degrees` about an axis of length 1.
Quaternion aboutUnitAxis(float degrees, const Vec3& a) {
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {a.x * s, a.y * s, a.z * s, std::cos(half)};
}

// A turn about one of the axes, whose normalisation changes no bit. A turn
// by +0 degrees is the identity bit for bit, so its sine and cosine are
// skipped (most Euler angles turn about one axis); a turn by -0 is not: its
// zeros carry the sign.
Quaternion turn(float degrees, const Vec3& axis) {
    return degrees == 0 && !std::signbit(degrees) ? Quaternion::identity() : aboutUnitAxis(degrees, axis);
}

// The straight blend from `a` to `b` by t in [0, 1], normalised: Lerp once
// it has chosen the sign of `b` (negating a component is exact, as is the
// product by ±1 it replaces), and Slerp's blend of close rotations, whose
// `b` is on the side of `a` already (their dot product is above 0.9995).
Quaternion lerpTowards(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
}

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    return turn(yDeg, Vec3::up()) * turn(xDeg, Vec3::right()) * turn(zDeg, Vec3::forward());
}

Quaternion Quaternion::AngleAxis(float degrees, const Vec3& axis) { return aboutUnitAxis(degrees, axis.normalized()); }

Quaternion Quaternion::LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 f = forward.normalized();
    if (f.sqrMagnitude() == 0) return identity();
    Vec3 r = Vec3::Cross(up, f).normalized();
    if (r.sqrMagnitude() == 0) {
        // Looking along `up`: any perpendicular right axis will do.
        r = Vec3::Cross(std::fabs(f.z) < 0.9f ? Vec3::forward() : Vec3::right(), f).normalized();
    }
    const Vec3 u = Vec3::Cross(f, r);
    return fromAxes(r, u, f);
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    Quaternion end = b;
    if (d < 0) {
        d = -d;
        end = {-b.x, -b.y, -b.z, -b.w};
    }
    if (d > 0.9995f) return lerpTowards(a, end, t);
    const float theta = std::acos(d);
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1 - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Quaternion{a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb, a.w * wa + end.w * wb}
        .normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    const bool opposite = Dot(a, b) < 0;
    return lerpTowards(a, opposite ? Quaternion{-b.x, -b.y, -b.z, -b.w} : b, Mathf::Clamp01(t));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // fabs keeps the result within 0..180; min keeps rounding from pushing acos out of its domain.
    const float d = std::min(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
    return 2 * std::acos(d) * Mathf::Rad2Deg;
}

Vec3 Quaternion::eulerAngles() const {
    const Matrix3 r = toMatrix(normalized());
    const float sx = pitchSine(r);
    const float z = std::fabs(sx) < 0.99999f ? std::atan2(r.m[1][0], r.m[1][1]) : 0;
    return {wrapDegrees(std::asin(sx) * Mathf::Rad2Deg), wrapDegrees(yawOf(r, sx) * Mathf::Rad2Deg),
            wrapDegrees(z * Mathf::Rad2Deg)};
}

float Quaternion::yawDegrees() const {
    const Matrix3 r = toMatrix(normalized());
    return wrapDegrees(yawOf(r, pitchSine(r)) * Mathf::Rad2Deg);
}

}  // namespace tw
