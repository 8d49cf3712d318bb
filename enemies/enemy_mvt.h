#pragma once
// A minimal mover: walks path 0 every frame at the speed of the ant on the same
// object, without turning; at the end it costs a life and removes itself.
#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace tw {

class enemy;

class enemy_mvt : public Behaviour {
public:
    Ref<GameObject> target;
    int wavepointIndex = 0;
    int max_wave_point = 0;
    Ref<tw::enemy> enemy;

    void Start();
    void Update();

    template <class V>
    void fields(V& v) {
        v("target", target);
        v("wavepointIndex", wavepointIndex);
        v("max_wave_point", max_wave_point);
        v("enemy", enemy);
    }
};

}  // namespace tw
