// The one list of the game's behaviour types: the name a scene file uses and
// the class it makes. Add a line here for every new game behaviour:
//     registry.add<Gmanager>("Gmanager");
#include "app/BehaviourTypes.h"

// ---- waves and ants ----
#include "enemies/Enemy_g.h"
#include "enemies/WayPoints.h"
#include "enemies/WayPoints1.h"
#include "enemies/WayPoints2.h"
#include "enemies/WayPoints3.h"
#include "enemies/enemy.h"
#include "enemies/enemy_mvt.h"
#include "enemies/superAntsCreator.h"
#include "waves/waveSpawner.h"
#include "waves/waveSpawner1.h"

namespace tw {

namespace {

void registerWaveTypes(BehaviourRegistry& registry) {
    registry.add<waveSpawner>("waveSpawner");
    registry.add<waveSpawner1>("waveSpawner1");
    registry.add<enemy>("enemy");
    registry.add<Enemy_g>("Enemy_g");
    registry.add<enemy_mvt>("enemy_mvt");
    registry.add<superAntsCreator>("superAntsCreator");
    registry.add<WayPoints>("WayPoints");
    registry.add<WayPoints1>("WayPoints1");
    registry.add<WayPoints2>("WayPoints2");
    registry.add<WayPoints3>("WayPoints3");
}

}  // namespace

void registerGameTypes(BehaviourRegistry& registry) {
    registerWaveTypes(registry);
}

void registerAllTypes(BehaviourRegistry& registry) {
    registerEngineTypes(registry);
    registerGameTypes(registry);
}

}  // namespace tw
