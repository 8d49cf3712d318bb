/*
 * Defines this spawner's own registry and end text, and resets both together.
 */
#include "waves/waveSpawner1.h"

namespace tw {

Ref<waveSpawner1> waveSpawner1::WSInstance;
std::string waveSpawner1::noMoreWavesText = "No more waves";

void waveSpawner1::resetToDefaults() {
    WSInstance = {};
    noMoreWavesText = "No more waves";
}

}  // namespace tw
