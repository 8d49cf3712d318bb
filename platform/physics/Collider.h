#pragma once
// Base of the colliders. A collider takes part in overlap queries, trigger
// contacts and pointer picking from its Start (so a spawned object is not
// touched before it has started) while it is enabled on an active object.
// Trigger contacts need at least one collider of the pair to be a trigger;
// OnTriggerEnter(Collider& other) then goes to the enabled behaviours of both
// objects.
//
// Its fields are set through setters, which tell the physics world, so the
// world sees a change at its next query without reading the fields of every
// moving collider at every move.

#include "platform/object/Behaviour.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/UniformGrid.h"

namespace tw {

class PhysicsWorld;

class Collider : public Behaviour {
public:
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    // Offset in the object's own space.
    const Vec3& center() const { return center_; }
    void setCenter(const Vec3& center);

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
    // shape as read last, or a default one).
    virtual void readShape(ColliderShape& shape) const = 0;
    // The kind of shape it reads, fixed by its class.
    ColliderShape::Kind shapeKind() const { return kind_; }

protected:
    explicit Collider(ColliderShape::Kind kind) : kind_(kind) {}
    // A copy is a new collider, in no world yet.
    Collider(const Collider& other)
        : Behaviour(other), isTrigger_(other.isTrigger_), kind_(other.kind_), center_(other.center_) {}
    template <class V>
    void colliderFields(V& v) {
        v("isTrigger", isTrigger_);
        v("center", center_);
    }
    // A field of the shape changed: the world holding this collider (if one
    // does) reads it again at its next query.
    void reshaped();

private:
    friend class PhysicsWorld;
    bool isTrigger_ = false;
    ColliderShape::Kind kind_;
    bool parented_ = false;  // on a child object, as the world last saw it
    bool rootSphere_ = false;
    // The physics world's record of it, the part a move touches first: the
    // next collider of its object and the bounds its centre may take. A
    // sphere on the origin of a root object (`rootSphere_`), whose radius
    // only a setter or a change of scale or parent can change, is refreshed
    // by testing its position alone and its centre read where a query needs
    // it; for any other shape these bounds hold no point, so a move reads it
    // in full. Then its shape as read last, and the bounds the shape may take
    // before the grid must file it again.
    Collider* nextOnObject_ = nullptr;
    UniformGrid::Box centreReach_ = UniformGrid::noBounds;
    ColliderShape placed_;
    UniformGrid::Box reach_ = UniformGrid::noBounds;
    PhysicsWorld* world_ = nullptr;  // the world holding it, or nullptr
    int worldIndex_ = -1;            // position in the physics world, -1 when not in it
    int triggerSlot_ = -1;           // position in the world's list of triggers, -1 when not in it
    Vec3 center_;
};

}  // namespace tw
