/*
 * Carries the data and widget references of one achievement, which PlayGames fills, tests and
 * draws; its only behaviour is handing its members to a visitor by name.
 */
#pragma once
// One entry of the achievement list, configured in the scene: its state
// (unlocked, reward claimed), reward, widgets, progress and names.

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <string>

namespace tw {

struct achivementBluePrint {
    bool unlockedAch = false;
    bool achRewClaimed = false;
    int AchRew = 0;
    Ref<Button> claimButton;
    Ref<Text> ClaimButtonText;
    Ref<GameObject> blackHidingSprite;
    Ref<Slider> progressBar;
    Ref<Text> progresPct;
    float currentStanding = 0;
    // Divisor of the progress ratio, in the same unit as currentStanding. Zero or less makes
    // PlayGames show an empty bar instead of dividing.
    float ValueForUnlock = 1;
    std::string AchName;
    std::string AchDes;
    std::string AchID;
    Sprite AchSprite;

    // Hands each member to v under a fixed name. A visitor sees only what is listed here, so a new
    // member needs its own line.
    template <class V>
    void fields(V& v) {
        v("unlockedAch", unlockedAch);
        v("achRewClaimed", achRewClaimed);
        v("AchRew", AchRew);
        v("claimButton", claimButton);
        v("ClaimButtonText", ClaimButtonText);
        v("blackHidingSprite", blackHidingSprite);
        v("progressBar", progressBar);
        v("progresPct", progresPct);
        v("currentStanding", currentStanding);
        v("ValueForUnlock", ValueForUnlock);
        v("AchName", AchName);
        v("AchDes", AchDes);
        v("AchID", AchID);
        v("AchSprite", AchSprite);
    }
};

}  // namespace tw
