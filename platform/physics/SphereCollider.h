#pragma once
// A sphere collider: `radius` around `center`, scaled by the largest axis of
// the object's scale.

#include "platform/physics/Collider.h"

namespace tw {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    template <class V>
    void fields(V& v) {
        colliderFields(v);
        v("radius", radius);
    }

    void readShape(ColliderShape& shape) const override;
};

}  // namespace tw
