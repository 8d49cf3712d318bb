#pragma once
// The waves of a level from its difficulty: each wave is a few groups of ants
// (a main group and additional groups), the groups split over the map's
// paths, each part starting at its path's spawn point. Waves grow towards the
// end of the level; fast ants come in from difficulty 0.2 on, armoured ones
// from 0.35, icy and fiery ones from 0.5; the last wave brings every kind.
// Ants come closer together as the difficulty rises. The time between waves
// lets the longest wave finish spawning first, as the spawner needs.

#include "Json.h"

namespace tw::levelgen {

struct WavePlan {
    Json waves = Json::array();  // the spawner's waveParam
    double timeBetweenWaves = 0;
};

class WavePlanner {
public:
    static constexpr double slack = 3;  // seconds between the end of a wave's spawning and the next wave
    // `crowd` scales the number of ants (MapLayout::crowd).
    static WavePlan plan(int waves, double difficulty, int paths, double crowd);
};

}  // namespace tw::levelgen
