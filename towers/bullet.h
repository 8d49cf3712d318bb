#pragma once
// A projectile flying straight at its target; on arrival it damages the
// target alone or every "Enemy" within its explosion radius, crediting its
// owner tag.

#include "platform/object/Behaviour.h"
#include "platform/object/InternedString.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Template.h"

#include <span>
#include <string>
#include <vector>

namespace tw {

class turrete;

class bullet : public Behaviour {
public:
    float speed = 0;              // world units per second
    float damage_b = 0;
    InternedString owner;         // owner tag, set by the tower (interned, as the ant it hits keeps it)
    Template particle_effect;     // hit effect
    float explosionRadius = 0;    // 0 or less: single-target hit
    Ref<GameObject> target;       // set by the tower
    Ref<turrete> shooter;         // the tower that fired it, credited with its damage

    void Start();
    // Every projectile's step in one loop, in start order.
    static void FixedUpdateAll(std::span<Behaviour* const> shots);

    void Seek(GameObject& newTarget);
    void HitTarger();
    void Explode();
    void Damage(GameObject& t);

    template <class V>
    void fields(V& v) {
        v("speed", speed);
        v("damage_b", damage_b);
        v("owner", owner);
        v("particle_effect", particle_effect);
        v("explosionRadius", explosionRadius);
        v("target", target);
    }

private:
    // One step towards the target; tells whether it hit (which may have run
    // the level's code).
    bool fly(float dt);
};

}  // namespace tw
