#pragma once
// An object hidden until the wave spawner reaches a given wave, then shown for
// the rest of the level.

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

namespace tw {

class waveSpawner;

class pekaboo : public Behaviour {
public:
    int waveToApear = 0;
    Ref<waveSpawner> WS;
    Ref<GameObject> me;
    float waitTime = 0.2f;
    bool isActive = false;  // set once shown; ends the checks

    void Start();
    void OnDisable();  // a deactivated carrier destroys itself

    template <class V>
    void fields(V& v) {
        v("waveToApear", waveToApear);
        v("WS", WS);
        v("me", me);
        v("waitTime", waitTime);
        v("isActive", isActive);
    }

private:
    bool waveReached() const;
    Routine watchWaves();
};

}  // namespace tw
