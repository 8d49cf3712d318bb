#include "towers/bullet.h"

#include "core/GameSound.h"
#include "enemies/enemy.h"
#include "platform/object/Object.h"
#include "platform/physics/Physics.h"
#include "towers/turrete.h"
#include "platform/time/Time.h"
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

void bullet::FixedUpdate() {
    if (!target) {
        Object::Destroy(&gameObject());
        return;
    }
    const Vec3 toTarget = target->transform().position() - transform().position();
    const float step = speed * Time::deltaTime();
    if (toTarget.magnitude() <= step) HitTarger();
    else transform().Translate(toTarget.normalized() * step, Space::World);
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
    // One buffer for every explosion: the overlap query fills it, nothing is kept across calls.
    static std::vector<Collider*> inRange;
    Physics::OverlapSphere(transform().position(), explosionRadius, inRange);
    for (Collider* collider : inRange)
        if (collider->gameObject().CompareTag("Enemy")) Damage(collider->gameObject());
}

void bullet::Damage(GameObject& t) {
    if (enemy* ant = t.GetComponent<enemy>()) {
        ant->killer = owner;
        if (turrete* tower = shooter.get())
            tower->hurt(*ant, damage_b);
        else
            ant->TakeDamage(damage_b);
    }
}

}  // namespace tw
