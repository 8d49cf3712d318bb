#pragma once
// The online-service objects of a level scene: the skip ad controller the
// end-of-level panel's watch-ad button calls, and in the gambit level the
// achievement list whose unlock pop-up shows the gambit achievement. The
// entries of the list are read from parts/achievements.json, which the main
// menu's generator reads too.

#include "Json.h"
#include "LevelPlan.h"

namespace tw::levelgen {

class LevelServices {
public:
    static constexpr const char* skipAds = "SkipAds";
    static constexpr const char* achievements = "Achievements";

    // Objects added to the level (after the level manager).
    static Json objects(const LevelPlan& level, const Json& achievementEntries);
    // Wires the watch-ad button and, in the gambit level, adds the pop-up.
    static void extendCanvas(const LevelPlan& level, Json& canvas);
    // The level manager's fields that point at them.
    static void wireLevelManager(const LevelPlan& level, Json& fields);
};

}  // namespace tw::levelgen
