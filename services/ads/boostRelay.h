#pragma once
// What the boost ad controller tells the upgrade shop: no boost video is
// ready, a video finished (grant the selected boost), or it was skipped or
// failed. The shop implements it.

#include "platform/object/Behaviour.h"

namespace tw {

class boostRelay : public Behaviour {
public:
    virtual ~boostRelay() = default;

    virtual void novidToBoost() = 0;
    virtual void giveBoost() = 0;
    virtual void boostError() = 0;
};

}  // namespace tw
