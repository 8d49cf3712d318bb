#pragma once
// A box collider: `size` along the object's own axes around `center`,
// turned with the object and scaled by its scale.

#include "platform/physics/Collider.h"

namespace tw {

class BoxCollider : public Collider {
public:
    BoxCollider() : Collider(ColliderShape::Kind::Box) {}

    const Vec3& size() const { return size_; }
    void setSize(const Vec3& size);

    template <class V>
    void fields(V& v) {
        colliderFields(v);
        v("size", size_);
    }

    void readShape(ColliderShape& shape) const override;

private:
    Vec3 size_{1, 1, 1};
};

}  // namespace tw
