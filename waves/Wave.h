#pragma once
// One wave of a level: a main group of one ant template, optionally followed by
// additional groups of other templates. Configured on the level scene; no code
// defaults beyond zero/empty.
#include <vector>

#include "platform/scene/Template.h"

namespace tw {

struct Wave {
    bool enemiesAreRandomlySelected = false;
    std::vector<Template> enemyTemplate;
    int enemyCountMin = 0;
    int enemyCountMax = 0;
    float enemySRateMin = 0;
    float enemySRateMax = 0;
    int spawnPointEntry = 0;
    bool additionalSpawns = false;
    bool addsUseMultiSpawnPoint = false;
    bool addsUseRandomSpawnPoints = false;
    bool flockisRandom = false;
    bool indivIsRandom = false;
    std::vector<Template> additionalEnemiesTemplate;
    std::vector<int> addSpawnPointEntry;
    std::vector<int> amountOfSpawns;
    std::vector<float> addsRate;

    template <class V>
    void fields(V& v) {
        v("enemiesAreRandomlySelected", enemiesAreRandomlySelected);
        v("enemyTemplate", enemyTemplate);
        v("enemyCountMin", enemyCountMin);
        v("enemyCountMax", enemyCountMax);
        v("enemySRateMin", enemySRateMin);
        v("enemySRateMax", enemySRateMax);
        v("spawnPointEntry", spawnPointEntry);
        v("additionalSpawns", additionalSpawns);
        v("addsUseMultiSpawnPoint", addsUseMultiSpawnPoint);
        v("addsUseRandomSpawnPoints", addsUseRandomSpawnPoints);
        v("flockisRandom", flockisRandom);
        v("indivIsRandom", indivIsRandom);
        v("additionalEnemiesTemplate", additionalEnemiesTemplate);
        v("addSpawnPointEntry", addSpawnPointEntry);
        v("amountOfSpawns", amountOfSpawns);
        v("addsRate", addsRate);
    }
};

}  // namespace tw
