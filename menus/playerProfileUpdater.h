#pragma once
// The player's card in any scene: 0.6 s of game time after it is created it
// shows the saved profile picture and frame.

#include "core/player_stats.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/Image.h"

namespace tw {

class playerProfileUpdater : public Behaviour {
public:
    static constexpr float showDelay = 0.6f;

    Ref<Image> Img, Frame;
    Ref<player_stats> PS;

    template <class V>
    void fields(V& v) {
        v("Img", Img);
        v("Frame", Frame);
        v("PS", PS);
    }

    void Awake();

private:
    Routine showAfterDelay();
};

}  // namespace tw
