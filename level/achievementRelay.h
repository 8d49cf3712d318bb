#pragma once
// The achievement controller as the level manager sees it: the gambit-win
// threshold and the in-level unlock pop-up. A level without a controller uses
// the default threshold and shows no pop-up.

#include "platform/object/Behaviour.h"

namespace tw {

class achievementRelay : public Behaviour {
public:
    static constexpr int defaultGambitWinsForAch = 5;
    static constexpr int gambitAchPosition = 1;

    virtual ~achievementRelay() = default;

    virtual int gambitWinsForAch() const = 0;
    virtual void unlockAch(int position) = 0;
};

}  // namespace tw
