#pragma once
// The second wave spawner: the shared wave logic without special ants, with its
// own registry (taken at creation only) and full groups in addsNormalSpawn's
// default-point mode.
#include <string>

#include "waves/Wave1.h"
#include "waves/WaveSpawnerCore.h"

namespace tw {

class waveSpawner1 : public WaveSpawnerCore<waveSpawner1, Wave1> {
public:
    static Ref<waveSpawner1> WSInstance;
    static std::string noMoreWavesText;
    static constexpr bool registersOnStart = false;
    static constexpr bool antsCountHere = false;  // ants take waveSpawner's registry only
    static constexpr int defaultPointShortfall = 0;

    // No special ants, and the level manager never reads this spawner.
    void beforeWave() {}
    void afterFinalWave() {}

    static void resetToDefaults();

    template <class V>
    void fields(V& v) {
        sharedFields(v);
    }
};

}  // namespace tw
