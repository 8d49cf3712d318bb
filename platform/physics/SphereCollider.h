#pragma once
// A sphere collider: `radius` around `center`, scaled by the largest axis of
// the object's scale.

#include "platform/physics/Collider.h"

namespace tw {

class SphereCollider : public Collider {
public:
    SphereCollider() : Collider(ColliderShape::Kind::Sphere) {}

    float radius() const { return radius_; }
    void setRadius(float radius);

    template <class V>
    void fields(V& v) {
        colliderFields(v);
        v("radius", radius_);
    }

    void readShape(ColliderShape& shape) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace tw
