#pragma once
// What a co-op level adds to a level scene: the computer ally with its spots,
// tower kinds, jinx places and answer sets; the player's emoji picker; the
// connection watch with its message box and co-op menu; the battle report
// panels; the near-the-cake sensor; and the level's end buttons rewired to
// the co-op search. Also the jinx box template the ally spawns.

#include "Json.h"
#include "MapLayout.h"
#include "SpotPlanner.h"

#include <vector>

namespace tw::levelgen {

class CoopLevel {
public:
    static constexpr int emojiCount = 12;
    static constexpr int partnerPictures = 4;
    static constexpr int partnerFrames = 3;

    // Objects appended to the scene's object list.
    static Json objects(const MapLayout& map, const std::vector<PlannedSpot>& spots);
    // Adds the co-op widgets to the level canvas and rewires its end buttons.
    static void extendCanvas(Json& canvas);
    static Json jinxBoxTemplate();
};

}  // namespace tw::levelgen
