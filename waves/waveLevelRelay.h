#pragma once
// What a wave spawner asks and tells the level manager, beyond what ants do:
// whether the level is a tutorial and the tutorial is over, and that the final
// wave routine has ended (the level manager runs its win test once more).

#include "enemies/antLevelRelay.h"

namespace tw {

class waveLevelRelay : public antLevelRelay {
public:
    virtual bool tutorialLevel() const = 0;  // `levelIsTutorial`
    virtual bool tutorialOver() const = 0;   // `tutorialFinished`
    virtual void lastWaveFinished() = 0;
};

}  // namespace tw
