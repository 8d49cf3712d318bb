#pragma once
// What an ant tells the level manager: it died or arrived (the win and loss
// test), the cold or hot mode of a special ant, the kill reward for the
// player or the co-op ally, and that it took a life (the level shows it).

#include "core/levelRelay.h"

namespace tw {

class antLevelRelay : public levelRelay {
public:
    virtual void CheckLives() = 0;
    virtual void coldMode() = 0;
    virtual void HotMode() = 0;
    virtual void givePlayerMoney(int amount) = 0;
    virtual void giveTovikMoney(int n) = 0;
    virtual void lifeLost() {}
};

}  // namespace tw
