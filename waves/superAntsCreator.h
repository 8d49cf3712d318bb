#pragma once
// The special-ant spawner: at each eligible wave start, a chance in tenths to
// spawn one of the first three special ants (weighted rolls, ties to the third)
// at the spawner's default point, at most `spawnMxAmount` per level.
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "waves/LevelDataError.h"
#include "waves/specialAntsBluePrint.h"

namespace tw {

// The spawner's header includes this one (it holds a Ref to it), so code
// that reads or sets `WS` includes waves/waveSpawner.h.
class waveSpawner;

class superAntsCreator : public Behaviour {
public:
    std::vector<specialAntsBluePrint> ant;
    int spawnChance = 0;
    int spawnMxAmount = 1;
    int spawnedAmount = 0;
    Ref<waveSpawner> WS;

    // The first three entries of `ant` are the ones drawn from.
    static constexpr std::size_t entriesUsed = 3;

    void Awake();
    void chanceForSpawn();
    void whatToSpawn();
    void spawnSpecialAnt(int n);

    // Level data problems: fewer than three entries, an entry without a template.
    std::vector<FieldProblem> dataErrors() const;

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

