#include "platform/physics/SphereCollider.h"

#include "platform/object/GameObject.h"

#include <algorithm>
#include <cmath>

namespace tw {

void SphereCollider::readShape(ColliderShape& shape) const {
    const Transform& t = transform();
    const Vec3 s = t.lossyScale();
    shape.kind = ColliderShape::Kind::Sphere;
    // TransformPoint with the scale read once; a sphere on its object's origin
    // (the usual case) is where the object is, whatever its rotation.
    shape.center = center == Vec3{} ? t.position() : t.position() + t.rotation() * Vec3::Scale(s, center);
    shape.radius = radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

}  // namespace tw
