#pragma once
// What the level manager passes on to the computer ally of a co-op level: kill
// rewards, sale income and the player's building and selling. The ally
// behaviour implements it; a level without an ally leaves the manager's
// `tovik` empty and every relay does nothing.

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace tw {

class nodes;

class allyRelay : public Behaviour {
public:
    virtual ~allyRelay() = default;

    virtual void getMoney(int n) = 0;                       // an ant killed by the ally
    virtual void getMoneyFromSale(int money) = 0;           // the ally sold one of its towers
    virtual void towerSold() = 0;                           // the player sold one of the ally's towers
    virtual void PlayerBuiltTurret(Ref<nodes> node) = 0;  // the player built on this spot
    virtual void PlayerSoldTurrets() = 0;                   // the player sold one of their own towers
};

}  // namespace tw
