#include "waves/waveSpawner.h"

namespace tw {

Ref<waveSpawner> waveSpawner::WSInstance;
std::string waveSpawner::noMoreWavesText = "No more waves";

void waveSpawner::resetStatics() {
    WSInstance = {};
    noMoreWavesText = "No more waves";
}

}  // namespace tw
