#pragma once
// A sphere collider: `radius` around `center`, scaled by the largest axis of
// the object's scale.

#include "platform/physics/Collider.h"
#include "platform/object/GameObject.h"

#include <algorithm>
#include <cmath>

namespace tw {

class SphereCollider : public Collider {
public:
    SphereCollider() : Collider(ColliderShape::Kind::Sphere) {}

    float radius = 0.5f;

    template <class V>
    void fields(V& v) {
        colliderFields(v);
        v("radius", radius);
    }

    void readShape(ColliderShape& shape) const override { readSphere(shape); }
    // The same without the virtual call, inline: the physics world reads the
    // spheres of every moving object each step, and the usual one (on the
    // origin of a root object) is its object's position and scale.
    void readSphere(ColliderShape& shape) const {
        const Transform& t = gameObject().transform();
        if (t.parent() || !(center == Vec3{})) {
            readPlacedSphere(shape);
            return;
        }
        shape.kind = ColliderShape::Kind::Sphere;
        shape.center = t.localPosition();
        shape.radius = scaledRadius(t.localScale());
    }

private:
    float scaledRadius(const Vec3& s) const { return radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}); }
    // Any sphere: on a child, or off its object's origin.
    void readPlacedSphere(ColliderShape& shape) const;
};

}  // namespace tw
