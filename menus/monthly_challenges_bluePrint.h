#pragma once
// One earlier season that stays playable from the main menu: its name, the
// text showing its title, and its level buttons (position j plays level j + 1).
// Only the buttons take part in locking; the other two serve the scene.

#include "platform/ui/Button.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace tw {

struct monthly_challenges_bluePrint {
    std::string SeasonName;
    Ref<Text> SeasonTMPUIName;
    std::vector<Ref<Button>> LevelsButton;

    template <class V>
    void fields(V& v) {
        v("SeasonName", SeasonName);
        v("SeasonTMPUIName", SeasonTMPUIName);
        v("LevelsButton", LevelsButton);
    }
};

}  // namespace tw
