#pragma once
// A collider's shape in world space and the overlap and pick tests between
// shapes. Boxes may be rotated; spheres scale with the largest scale axis.

#include "platform/math/Quaternion.h"
#include "platform/math/Vec3.h"

#include <cstdint>

namespace tw {

struct ColliderShape {
    enum class Kind : std::uint8_t { Sphere, Box };
    Kind kind = Kind::Sphere;
    Vec3 center;
    float radius = 0;     // sphere
    Vec3 halfExtents;     // box, along its own axes
    Quaternion rotation;  // box

    // Axis-aligned world bounds.
    Vec3 boundsMin() const;
    Vec3 boundsMax() const;

    bool overlaps(const ColliderShape& other) const;
    bool overlapsSphere(const Vec3& c, float r) const;
    // Where a vertical ray coming down through (x, z) first meets the shape.
    bool pickTopDown(float x, float z, float& hitY) const;

private:
    // No NaN in the fields of its kind.
    bool isNumber() const;
    Vec3 extentsAlongWorldAxes() const;
};

}  // namespace tw
