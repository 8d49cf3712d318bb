#include "platform/physics/SphereCollider.h"

#include "platform/object/GameObject.h"

#include <algorithm>
#include <cmath>

namespace tw {

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    reshaped();
}

// TransformPoint of the centre with the scale read once; a sphere on its
// object's origin is where the object is, whatever its rotation.
void SphereCollider::readShape(ColliderShape& shape) const {
    const Transform& t = transform();
    const Vec3 s = t.lossyScale();
    shape.kind = ColliderShape::Kind::Sphere;
    shape.center = center() == Vec3{} ? t.position() : t.position() + t.rotation() * Vec3::Scale(s, center());
    shape.radius = radius_ * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

}  // namespace tw
