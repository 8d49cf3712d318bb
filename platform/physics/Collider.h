#pragma once
// Base of the colliders. A collider takes part in overlap queries, trigger
// contacts and pointer picking from its Start (so a spawned object is not
// touched before it has started) while it is enabled on an active object.
// Trigger contacts need at least one collider of the pair to be a trigger;
// OnTriggerEnter(Collider& other) then goes to the enabled behaviours of both
// objects.

#include "platform/object/Behaviour.h"
#include "platform/physics/ColliderShape.h"

namespace tw {

class Collider : public Behaviour {
public:
    bool isTrigger = false;
    Vec3 center;  // offset in the object's own space

    void Start();
    void OnEnable();
    void OnDisable();

    // The shape now, in world space.
    ColliderShape worldShape() const {
        ColliderShape shape;
        readShape(shape);
        return shape;
    }
    // Writes the shape now, in world space, over `shape` (this collider's
    // shape as read last, or a default one): the physics world reads the
    // shapes of moving colliders in place, every step.
    virtual void readShape(ColliderShape& shape) const = 0;
    // The kind of shape it reads, fixed by its class: the physics world reads
    // spheres (most colliders) without the virtual call.
    ColliderShape::Kind shapeKind() const { return kind_; }

protected:
    explicit Collider(ColliderShape::Kind kind) : kind_(kind) {}
    Collider(const Collider& other)
        : Behaviour(other), isTrigger(other.isTrigger), center(other.center), kind_(other.kind_) {}
    template <class V>
    void colliderFields(V& v) {
        v("isTrigger", isTrigger);
        v("center", center);
    }

private:
    friend class PhysicsWorld;
    ColliderShape::Kind kind_;
    int worldIndex_ = -1;               // position in the physics world, -1 when not in it
    int triggerSlot_ = -1;              // position in the world's list of triggers, -1 when not in it
    Collider* nextOnObject_ = nullptr;  // the next collider of its object in the world
};

}  // namespace tw
