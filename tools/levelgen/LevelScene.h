#pragma once
// One level scene from its settings and the reusable parts: the map's paths
// (way-point lists and the road tiles drawn along them), spawn points and
// build spots; the wave spawner (two for the gambit) with its waves; the
// special-ant spawner; the level manager, the per-level player object, the
// HUD counters, the build manager and the palette, wired to the level canvas
// (top bar, boost badges, palette, message, tower and unlock panels,
// end-of-level, pause and loading panels) read from parts/.

#include "Json.h"
#include "LevelPlan.h"

#include <filesystem>

namespace tw::levelgen {

class LevelScene {
public:
    struct Parts {
        Json canvas;  // parts/level_canvas.json: the "Canvas" object
        Json wiring;  // parts/level_wiring.json: configured fields shared by every level, by behaviour type
        Json achievements;  // parts/achievements.json: the achievement list, by position
        Json demo;          // parts/level_demo.json: the demo level's own objects (map, waves, level manager)
    };
    // Throws std::runtime_error naming the file that cannot be read.
    static Parts readParts(const std::filesystem::path& directory);

    static constexpr double cameraSize = 6.5;        // half the screen height in world units
    static constexpr double viewAspect = 16.0 / 9.0;  // the shape the map is laid out for
    static constexpr double tileStep = 0.5;          // road tiles along a path
    static constexpr double lawnTile = 3;            // side of the grass tiles under the screen
    static constexpr double countdown = 5;           // seconds before the first wave
    static constexpr int unlockPrice = 150;          // coins for the first unlock, twice that for the second
    static constexpr int unlocksBeforeCakes = 3;

    static Json build(const LevelPlan& level, const Parts& parts);
    // The small demo level (not in the build list): its own objects, wired
    // like every level, with the build manager, the palette and the canvas.
    static Json demo(const Parts& parts);
};

}  // namespace tw::levelgen
