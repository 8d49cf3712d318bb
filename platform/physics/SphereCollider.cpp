/*
 * Places the sphere in world space: the centre offset is scaled per axis before being rotated.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/object/GameObject.h"

#include <algorithm>
#include <cmath>

namespace tw {

ColliderShape SphereCollider::worldShape() const {
    const Transform& t = transform();
    const Vec3 s = t.lossyScale();
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.center = t.position() + t.rotation() * Vec3::Scale(s, center);  // TransformPoint, scale read once
    // The absolute values keep a mirrored axis usable: radius 0.5 under scale (2, -3, 1) gives
    // 1.5.
    shape.radius = radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return shape;
}

}  // namespace tw
