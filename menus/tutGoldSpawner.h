#pragma once
// The tutorial level's golden ant: shown goldAntDelay seconds of game time
// after startCorot (which the tutorial scene wires to the button that starts
// play).

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

namespace tw {

class tutGoldSpawner : public Behaviour {
public:
    static constexpr float goldAntDelay = 40;

    Ref<GameObject> GoldAnt;  // hidden in the scene until shown here

    template <class V>
    void fields(V& v) {
        v("GoldAnt", GoldAnt);
    }
    template <class M>
    static void methods(M& m) {
        m("startCorot", &tutGoldSpawner::startCorot);
    }

    void startCorot();

private:
    Routine showGoldAnt();
};

}  // namespace tw
