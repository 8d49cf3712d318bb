#pragma once
// The level's wave spawner: the shared wave logic plus the special-ant chance at
// the start of each wave from `waveForSpecialAnt` on. Registered in WSInstance;
// ants lower its `enemiesAlive` and the level manager reads its counters.
#include <string>

#include "waves/superAntsCreator.h"
#include "waves/Wave.h"
#include "waves/WaveSpawnerCore.h"

namespace tw {

class waveSpawner : public WaveSpawnerCore<waveSpawner, Wave> {
public:
    static Ref<waveSpawner> WSInstance;
    static std::string noMoreWavesText;
    static constexpr bool registersOnStart = true;
    static constexpr bool antsCountHere = true;
    static constexpr int defaultPointShortfall = 1;

    bool summonSpecialAnts = false;
    int waveForSpecialAnt = 0;
    Ref<superAntsCreator> spc;

    // Called by the wave loop before a wave's own ants.
    void beforeWave();
    // The final wave has finished spawning: the level manager runs its win
    // test, so a level whose last counted ant went earlier still ends.
    void afterFinalWave();

    // Process-wide state back to its defaults (program start, between tests).
    static void resetToDefaults();

    template <class V>
    void fields(V& v) {
        sharedFields(v);
        v("summonSpecialAnts", summonSpecialAnts);
        v("waveForSpecialAnt", waveForSpecialAnt);
        v("spc", spc);
    }
};

}  // namespace tw
