/*
 * Tests spheres and rotated boxes in world space for overlap, bounds and the hit of a downward
 * ray. Sphere pairs compare squared distances, a sphere and a box meet through the box's closest
 * point, and two boxes go through a separating-axis test. The functions keep no state and rely on
 * unit rotations and half extents that are not negative.
 */
#include "platform/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tw {

namespace {

Vec3 axis(const Quaternion& q, int i) {
    return q * (i == 0 ? Vec3::right() : i == 1 ? Vec3::up() : Vec3::forward());
}

float component(const Vec3& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }

// Closest point of a box to p.
Vec3 closestOnBox(const ColliderShape& box, const Vec3& p) {
    // In the box's own frame the closest point is a clamp per axis; std::clamp needs half extents
    // of zero or more.
    const Vec3 local = Quaternion::Inverse(box.rotation) * (p - box.center);
    const Vec3 clamped(std::clamp(local.x, -box.halfExtents.x, box.halfExtents.x),
                       std::clamp(local.y, -box.halfExtents.y, box.halfExtents.y),
                       std::clamp(local.z, -box.halfExtents.z, box.halfExtents.z));
    return box.center + box.rotation * clamped;
}

// Half the length of the box's shadow on `direction`, times that vector's length. Half extents of
// 1 turned 45 degrees about y reach about 1.41 along world x.
float projectedRadius(const ColliderShape& box, const Vec3& direction) {
    float r = 0;
    for (int i = 0; i < 3; ++i) r += component(box.halfExtents, i) * std::fabs(Vec3::Dot(axis(box.rotation, i), direction));
    return r;
}

// Separating-axis test of two oriented boxes.
bool boxesOverlap(const ColliderShape& a, const ColliderShape& b) {
    const Vec3 d = b.center - a.center;
    Vec3 axes[15];
    int n = 0;
    for (int i = 0; i < 3; ++i) axes[n++] = axis(a.rotation, i);
    for (int i = 0; i < 3; ++i) axes[n++] = axis(b.rotation, i);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) axes[n++] = Vec3::Cross(axis(a.rotation, i), axis(b.rotation, j));
    for (const Vec3& l : axes) {
        if (l.sqrMagnitude() < 1e-10f) continue;  // parallel edges: covered by the face axes
        const float distance = std::fabs(Vec3::Dot(d, l));
        // The axes need no normalising, as both sides grow with the length of l. Boxes that just
        // touch count as overlapping.
        if (distance > projectedRadius(a, l) + projectedRadius(b, l)) return false;
    }
    return true;
}

}  // namespace

Vec3 ColliderShape::extentsAlongWorldAxes() const {
    if (kind == Kind::Sphere) return {radius, radius, radius};
    return {projectedRadius(*this, Vec3::right()), projectedRadius(*this, Vec3::up()),
            projectedRadius(*this, Vec3::forward())};
}

// Looks only at the fields of its kind, since reading a box leaves the radius unwritten.
bool ColliderShape::isNumber() const {
    const auto number = [](const Vec3& v) { return !std::isnan(v.x) && !std::isnan(v.y) && !std::isnan(v.z); };
    if (!number(center)) return false;
    if (kind == Kind::Sphere) return !std::isnan(radius);
    return number(halfExtents) && !std::isnan(rotation.x) && !std::isnan(rotation.y) && !std::isnan(rotation.z) &&
           !std::isnan(rotation.w);
}

Vec3 ColliderShape::boundsMin() const { return center - extentsAlongWorldAxes(); }
Vec3 ColliderShape::boundsMax() const { return center + extentsAlongWorldAxes(); }

bool ColliderShape::overlapsSphere(const Vec3& c, float r) const {
    if (kind == Kind::Sphere) {
        const float reach = radius + r;
        return (c - center).sqrMagnitude() <= reach * reach;
    }
    // A centre inside the box is its own closest point, so the distance is about zero.
    return (closestOnBox(*this, c) - c).sqrMagnitude() <= r * r;
}

bool ColliderShape::overlaps(const ColliderShape& other) const {
    if (kind == Kind::Sphere) return other.overlapsSphere(center, radius);
    if (other.kind == Kind::Sphere) return overlapsSphere(other.center, other.radius);
    return boxesOverlap(*this, other);
}

// A shape with a NaN in it is never hit: no comparison with NaN holds, so
// it would otherwise pass the tests below and could win a pick.
bool ColliderShape::pickTopDown(float x, float z, float& hitY) const {
    if (!isNumber()) return false;
    if (kind == Kind::Sphere) {
        const float dx = x - center.x, dz = z - center.z;
        const float d2 = dx * dx + dz * dz;
        if (d2 > radius * radius) return false;
        // The upper crossing of the vertical line: radius 5 met 3 from the centre gives 4 above
        // it.
        hitY = center.y + std::sqrt(radius * radius - d2);
        return !std::isnan(hitY);  // an infinite radius over an infinite distance
    }
    // Slab test of the downward ray in the box's own frame.
    constexpr float top = 1e4f;
    const Quaternion inv = Quaternion::Inverse(rotation);
    const Vec3 origin = inv * (Vec3(x, top, z) - center);
    const Vec3 dir = inv * Vec3::down();
    float tMin = 0, tMax = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        const float o = component(origin, i), di = component(dir, i), h = component(halfExtents, i);
        // A ray parallel to this pair of faces misses if it starts outside them; otherwise the
        // axis sets no limit, and the division by nearly zero is skipped.
        if (std::fabs(di) < 1e-8f) {
            if (o < -h || o > h) return false;
            continue;
        }
        float t0 = (-h - o) / di, t1 = (h - o) / di;
        if (t0 > t1) std::swap(t0, t1);
        tMin = std::max(tMin, t0);
        tMax = std::min(tMax, t1);
        if (tMin > tMax) return false;
    }
    // Rotation keeps lengths, so tMin is a world distance down from top. An unrotated box at
    // height 0 with half height 1 is crossed from 9999 to 10001, so hitY is 1.
    hitY = top - tMin;
    return true;
}

}  // namespace tw
