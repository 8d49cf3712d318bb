#pragma once
// The champion's gambit scene's difficulty switch: when the object is created
// it runs exactly one of the scene's two wave spawners, WS1 until the player
// has won the gambit `winsBeforeDif` times and WS2 from then on, and points
// the level manager's spawner reference at it.
//
// A scene's objects are created in one pass: every creation hook runs before
// any OnEnable and any first frame, so the spawner switched off here never
// starts (nor sees OnEnable), wherever this object sits in the scene. Scenes
// put it first anyway, so that it also acts before the other creation hooks.

#include "level/Gmanager.h"
#include "platform/fields/FieldLinks.h"
#include "platform/fields/FieldProblem.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "waves/waveSpawner.h"

#include <vector>

namespace tw {

class inf_Manager : public Behaviour {
public:
    int winsBeforeDif = 0;
    Ref<Gmanager> GM1;
    Ref<waveSpawner> WS1, WS2;

    template <class V>
    void fields(V& v) {
        v("winsBeforeDif", winsBeforeDif);
        v("GM1", GM1);
        v("WS1", WS1);
        v("WS2", WS2);
    }

    void Awake();

    // Either spawner may become the level manager's: when the manager ends
    // the level on its spawner's waves (its `waveS` is set), both need waves.
    std::vector<FieldProblem> dataErrors(const FieldLinks& links) const;
};

}  // namespace tw
