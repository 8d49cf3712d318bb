#include "platform/Collider.h"

#include "platform/Engine.h"
#include "platform/PhysicsWorld.h"

namespace tw {

void Collider::Start() { Engine::current().physics().add(*this); }

void Collider::OnEnable() {
    // Before Start the collider waits; Start adds it.
    if (hasStarted()) Engine::current().physics().add(*this);
}

void Collider::OnDisable() { Engine::current().physics().remove(*this); }

}  // namespace tw
