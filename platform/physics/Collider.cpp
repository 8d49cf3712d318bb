/*
 * Joins colliders to the current engine's physics world and takes them out again, and tells that
 * world when their fields change.
 */
#include "platform/physics/Collider.h"

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace tw {

void Collider::Start() { Engine::current().physics().add(*this); }

void Collider::OnEnable() {
    // Before Start the collider waits; Start adds it.
    if (hasStarted()) Engine::current().physics().add(*this);
}

void Collider::OnDisable() { Engine::current().physics().remove(*this); }

void Collider::setTrigger(bool trigger) {
    isTrigger_ = trigger;
    reshaped();
}

void Collider::setCenter(const Vec3& center) {
    center_ = center;
    reshaped();
}

void Collider::reshaped() {
    // Outside a world nobody needs telling: add makes the next query read the shape in full.
    if (world_) world_->reshaped(*this);
}

}  // namespace tw
