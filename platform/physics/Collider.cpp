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

}  // namespace tw
