#pragma once
// A box collider: `size` along the object's own axes around `center`,
// turned with the object and scaled by its scale.

#include "platform/physics/Collider.h"

namespace tw {

class BoxCollider : public Collider {
public:
    BoxCollider() : Collider(ColliderShape::Kind::Box) {}

    Vec3 size{1, 1, 1};

    template <class V>
    void fields(V& v) {
        colliderFields(v);
        v("size", size);
    }

    void readShape(ColliderShape& shape) const override;
};

}  // namespace tw
