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

    void readShape(ColliderShape& shape) const override;
    // The usual sphere, on the origin of a root object, is its object's
    // position and scale: this reads it inline as `center` and `radius`, for
    // the physics world to refresh the spheres of moving objects every step.
    // False for any other sphere (readShape reads those).
    bool readRootSphere(Vec3& worldCenter, float& worldRadius) const {
        const Transform& t = gameObject().transform();
        if (t.parent() || !(center == Vec3{})) return false;
        worldCenter = t.localPosition();
        worldRadius = scaledRadius(t.localScale());
        return true;
    }

private:
    float scaledRadius(const Vec3& s) const { return radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}); }
};

}  // namespace tw
