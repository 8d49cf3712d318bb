#pragma once
// The special-ant spawner: at each eligible wave start, a chance in tenths to
// spawn one of the first three special ants (weighted rolls, ties to the third)
// at the spawner's default point, at most `spawnMxAmount` per level.
#include <vector>

#include "enemies/specialAntsBluePrint.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace tw {

class waveSpawner;

class superAntsCreator : public Behaviour {
public:
    std::vector<specialAntsBluePrint> ant;
    int spawnChance = 0;
    int spawnMxAmount = 1;
    int spawnedAmount = 0;
    Ref<waveSpawner> WS;

    void chanceForSpawn();
    void whatToSpawn();
    void spawnSpecialAnt(int n);

    template <class V>
    void fields(V& v) {
        v("ant", ant);
        v("spawnChance", spawnChance);
        v("spawnMxAmount", spawnMxAmount);
        v("spawnedAmount", spawnedAmount);
        v("WS", WS);
    }
};

}  // namespace tw
