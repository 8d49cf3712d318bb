#include "towers/YawTowards.h"

#include "platform/math/Mathf.h"

#include <cmath>

namespace tw {

namespace {

// Above this share of its length the lerped forward points (almost) straight
// up or down, where the yaw is read off the right axis instead (as
// Quaternion::yawDegrees does); such a turn takes the long way through degrees.
constexpr float steep = 0.9999f;

// The turn about +y by the angle a with (cos a, sin a) = (z, x) / |(x, z)|,
// for (x, z) ≠ 0. Its quaternion is (0, sin(a/2), 0, cos(a/2)), and
// (cos(a/2), sin(a/2)) points along (|(x, z)| + z, x) and along (x, |(x, z)| - z);
// the one without cancellation is taken. As Euler gives for a yaw in
// [0, 360), the sine of the half angle is not negative. Inline: every
// tower with a target runs it twice a step.
inline Quaternion yawAlong(float x, float z) {
    const float r = std::sqrt(x * x + z * z);
    const bool ahead = z >= 0;
    const float c = ahead ? (x < 0 ? -(r + z) : r + z) : x;
    const float s = ahead ? std::fabs(x) : r - z;
    const float m = std::sqrt(c * c + s * s);
    return {0, s / m, 0, c / m};
}

// LookRotation faces no way along a direction this short (or shorter).
constexpr float tooShortToFace = 1e-5f;

}  // namespace

Quaternion lookAlong(const Vec3& direction) {
    const float level2 = direction.x * direction.x + direction.z * direction.z;
    if (direction.y != 0 || !(level2 > tooShortToFace * tooShortToFace) || !std::isfinite(level2))
        return Quaternion::LookRotation(direction);
    return yawAlong(direction.x, direction.z);
}

Quaternion yawTowards(const Quaternion& head, const Quaternion& look, float t) {
    t = Mathf::Clamp01(t);
    const float sign = Quaternion::Dot(head, look) < 0 ? -1.0f : 1.0f;
    // Not normalised: the direction of the forward does not depend on the length.
    const Quaternion q{head.x + (sign * look.x - head.x) * t, head.y + (sign * look.y - head.y) * t,
                       head.z + (sign * look.z - head.z) * t, head.w + (sign * look.w - head.w) * t};
    // The forward q (0, 0, 1) q*, times |q|².
    const float x = 2 * (q.x * q.z + q.w * q.y);
    const float y = 2 * (q.y * q.z - q.w * q.x);
    const float z = q.w * q.w + q.z * q.z - q.x * q.x - q.y * q.y;
    const float length2 = Quaternion::Dot(q, q);
    if (!(std::fabs(y) < steep * length2)) return Quaternion::Euler(0, Quaternion::Lerp(head, look, t).yawDegrees(), 0);
    return yawAlong(x, z);
}

}  // namespace tw
