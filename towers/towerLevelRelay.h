#pragma once
// What towers and the build manager tell the level manager, beyond what ants
// and the spawner do: the player's building and selling and the sales of the
// co-op ally's towers, which the level manager passes on to the ally.

#include "waves/waveLevelRelay.h"

namespace tw {

class nodes;

class towerLevelRelay : public waveLevelRelay {
public:
    virtual void notfyTovikOfSelling() = 0;
    virtual void giveTovkMoney(int money) = 0;
    virtual void tellTovikPlayerBuilt(Ref<nodes> n) = 0;
    virtual void tellTovikPlayersold() = 0;
};

}  // namespace tw
