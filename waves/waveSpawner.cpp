/*
 * Adds the special-ant roll and the final-wave notice to the shared wave loop.
 */
#include "waves/waveSpawner.h"

#include "waves/superAntsCreator.h"

namespace tw {

Ref<waveSpawner> waveSpawner::WSInstance;
std::string waveSpawner::noMoreWavesText = "No more waves";

void waveSpawner::beforeWave() {
    // With waveForSpecialAnt at 2, waveIndex 0 and 1 skip the roll.
    if (summonSpecialAnts && waveIndex >= waveForSpecialAnt && spc) spc->chanceForSpawn();
}

void waveSpawner::afterFinalWave() {
    if (GM) GM->lastWaveFinished();
}

void waveSpawner::resetToDefaults() {
    WSInstance = {};
    registered = {};
    noMoreWavesText = "No more waves";
}

}  // namespace tw
