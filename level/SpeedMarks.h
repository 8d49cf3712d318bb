#pragma once
// Marks the speed button of the time scale the level runs at (normal, slow
// motion or fast forward), so the player sees which speed is active. No mark
// shows while the level is paused or in a cold or hot mode.

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace tw {

class Gmanager;

class SpeedMarks : public Behaviour {
public:
    Ref<GameObject> normalMark, slowMark, fastMark;
    Ref<Gmanager> GM;

    template <class V>
    void fields(V& v) {
        v("normalMark", normalMark);
        v("slowMark", slowMark);
        v("fastMark", fastMark);
        v("GM", GM);
    }

    void Update();
};

}  // namespace tw
