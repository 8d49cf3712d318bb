#pragma once
// The tutorial level "tutorial_1": a short, easy level on the one-path meadow
// whose waves wait until the player has read the tutorial's pages. It adds
// the paged tutorial panel (its continue button starts the waves and the
// golden ant's timer), a golden ant that joins 40 s later, and a sign beside
// the road that, tapped once, pauses the level and shows one more panel with
// its own resume button. It is the last scene of the build list, so no
// "Next level" button leads into it; the menu loads it by name.

#include "Json.h"
#include "LevelPlan.h"
#include "MapLayout.h"

namespace tw::levelgen {

class TutorialLevel {
public:
    static constexpr const char* scene = "tutorial_1";

    static LevelPlan plan();
    // Objects appended to the scene's object list.
    static Json objects(const MapLayout& map);
    // Adds the tutorial's panels to the level canvas.
    static void extendCanvas(Json& canvas);
};

}  // namespace tw::levelgen
