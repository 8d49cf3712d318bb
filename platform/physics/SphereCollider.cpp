#include "platform/physics/SphereCollider.h"

namespace tw {

// TransformPoint of the centre with the scale read once; a sphere on its
// object's origin is where the object is, whatever its rotation.
void SphereCollider::readShape(ColliderShape& shape) const {
    shape.kind = ColliderShape::Kind::Sphere;
    if (readRootSphere(shape.center, shape.radius)) return;
    const Transform& t = gameObject().transform();
    const Vec3 s = t.lossyScale();
    shape.center = center == Vec3{} ? t.position() : t.position() + t.rotation() * Vec3::Scale(s, center);
    shape.radius = scaledRadius(s);
}

}  // namespace tw
