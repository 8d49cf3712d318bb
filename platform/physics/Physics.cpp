/*
 * Static entry points that pass queries and the grid setting on to the current engine's physics
 * world.
 */
#include "platform/physics/Physics.h"

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace tw {

int Physics::OverlapSphere(const Vec3& center, float radius, std::vector<Collider*>& out) {
    Engine::current().physics().overlapSphere(center, radius, out);
    return static_cast<int>(out.size());
}

const std::vector<Collider*>& Physics::OverlapSphere(const Vec3& center, float radius) {
    PhysicsWorld& world = Engine::current().physics();
    // Results land in the world's single buffer, so a loop over them must not call this overload
    // again.
    world.overlapSphere(center, radius, world.queryBuffer());
    return world.queryBuffer();
}

void Physics::setCellSize(float size) { Engine::current().physics().setCellSize(size); }

}  // namespace tw
