#include "towers/bullet.h"

#include "core/GameSound.h"
#include "enemies/enemy.h"
#include "platform/engine/Engine.h"
#include "platform/object/KeepRoom.h"
#include "platform/object/StepEach.h"
#include "platform/object/Object.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "towers/turrete.h"
#include "towers/Effects.h"
#include "core/LevelEnd.h"

#include <vector>

namespace tw {

void bullet::Start() {
    disableWhenLevelEnds(*this);
}

void bullet::Seek(GameObject& newTarget) {
    target = Ref<GameObject>(newTarget);
}

// A hit may kill an ant, and a kill runs the level's code (the last kill may
// end the level, which sets the time step back to normal speed), so the time
// step is read again after one: each projectile steps by the time step of the
// moment it is its turn.
void bullet::FixedUpdateAll(std::span<Behaviour* const> shots) {
    stepEach<bullet>(shots, [](bullet& shot, float dt) { return shot.fly(dt); });
}

bool bullet::fly(float dt) {
    const GameObject* aimedAt = target.get();
    if (!aimedAt) {
        Object::Destroy(&gameObject());
        return false;
    }
    const Vec3 toTarget = aimedAt->transform().position() - transform().position();
    const float step = speed * dt;
    if (toTarget.magnitude() <= step) {
        HitTarger();
        return true;
    }
    transform().Translate(toTarget.normalized() * step, Space::World);
    return false;
}

void bullet::HitTarger() {
    Object::Destroy(&gameObject());
    const Transform& hit = target->transform();
    spawnEffect(particle_effect, hit.position(), hit.rotation(), 2);
    if (explosionRadius > 0) {
        GameSound::play(GameSound::explosion);
        Explode();
    } else {
        GameSound::play(GameSound::hit);
        Damage(*target);
    }
}

void bullet::Explode() {
    // One buffer for every explosion: the overlap query fills it, nothing is
    // kept across calls. Its room follows the colliders in play, so a blast in
    // a crowd larger than any before does not allocate in the step.
    static std::vector<Collider*> inRange;
    keepRoom(inRange, Engine::current().physics().colliderCount());
    Physics::OverlapSphere(transform().position(), explosionRadius, inRange);
    for (Collider* collider : inRange)
        if (collider->gameObject().CompareTag("Enemy")) Damage(collider->gameObject());
}

void bullet::Damage(GameObject& t) {
    if (enemy* ant = t.GetComponent<enemy>()) {
        // Set before the damage, so a lethal hit already finds whom to credit.
        ant->killer = owner;
        // The tower may be gone before its projectile lands; the ant then takes the damage
        // directly.
        if (turrete* tower = shooter.get())
            tower->hurt(*ant, damage_b);
        else
            ant->TakeDamage(damage_b);
    }
}

}  // namespace tw
