#pragma once
// What the ad controllers ask of the account controller: a cloud save of the
// player state (after every third finished cake ad) and the delayed cloud
// restore (after a finished restore ad). The account controller implements
// it; an unwired relay makes those steps do nothing.

#include "platform/object/Behaviour.h"

namespace tw {

class accountRelay : public Behaviour {
public:
    virtual ~accountRelay() = default;

    virtual void InitSaveToServer() = 0;
    virtual void startDRestor() = 0;
};

}  // namespace tw
