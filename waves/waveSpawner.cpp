#include "waves/waveSpawner.h"

#include "enemies/superAntsCreator.h"
#include "level/Gmanager.h"

namespace tw {

Ref<waveSpawner> waveSpawner::WSInstance;
std::string waveSpawner::noMoreWavesText = "No more waves";

void waveSpawner::beforeWave() {
    if (summonSpecialAnts && waveIndex >= waveForSpecialAnt && spc) spc->chanceForSpawn();
}

void waveSpawner::afterFinalWave() {
    if (GM) GM->lastWaveFinished();
}

void waveSpawner::resetToDefaults() {
    WSInstance = {};
    noMoreWavesText = "No more waves";
}

}  // namespace tw
