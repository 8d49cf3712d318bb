/*
 * Turns a box collider's size, centre and object transform into the world-space box that the
 * physics world tests.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/object/GameObject.h"

#include <cmath>

namespace tw {

void BoxCollider::setSize(const Vec3& size) {
    size_ = size;
    reshaped();
}

void BoxCollider::readShape(ColliderShape& shape) const {
    const Transform& t = transform();
    const Vec3 s = t.lossyScale();
    shape.kind = ColliderShape::Kind::Box;
    shape.rotation = t.rotation();
    shape.center = t.position() + shape.rotation * Vec3::Scale(s, center());  // TransformPoint, pose read once
    // Absolute values keep a mirrored scale from giving negative half extents: size 2 at scale -3
    // gives 3.
    shape.halfExtents = {std::fabs(size_.x * s.x) / 2, std::fabs(size_.y * s.y) / 2, std::fabs(size_.z * s.z) / 2};
}

}  // namespace tw
