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

// ---- building and towers ----
#include "towers/I_go_hide.h"
#include "towers/RangeColorChanger.h"
#include "towers/buildManager.h"
#include "towers/buildManager1.h"
#include "towers/bullet.h"
#include "towers/color_changer.h"
#include "towers/nodeLocker.h"
#include "towers/nodeUI.h"
#include "towers/nodes.h"
#include "towers/pekaboo.h"
#include "towers/shop.h"
#include "towers/turrete.h"

namespace tw {

namespace {

// The string is the key and the template argument the class. The compiler does not tie them
// together, so a misspelt string still builds; keep both spelled alike, including case, as in
// "enemy" and "Enemy_g".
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

// Including a header above registers nothing by itself; the class also needs its line in one of
// these functions. Numbered names such as buildManager1 are separate entries.
void registerTowerTypes(BehaviourRegistry& registry) {
    registry.add<buildManager>("buildManager");
    registry.add<buildManager1>("buildManager1");
    registry.add<shop>("shop");
    registry.add<nodes>("nodes");
    registry.add<nodeLocker>("nodeLocker");
    registry.add<nodeUI>("nodeUI");
    registry.add<I_go_hide>("I_go_hide");
    registry.add<pekaboo>("pekaboo");
    registry.add<turrete>("turrete");
    registry.add<bullet>("bullet");
    registry.add<RangeColorChanger>("RangeColorChanger");
    registry.add<color_changer>("color_changer");
}

}  // namespace

// Leaves out the engine's types, which a caller of this function must add itself if needed. A new
// group takes effect only when called from here.
void registerGameTypes(BehaviourRegistry& registry) {
    registerWaveTypes(registry);
    registerTowerTypes(registry);
}

// Use this instead of registerGameTypes, not after it, or the game's names would be added twice.
void registerAllTypes(BehaviourRegistry& registry) {
    registerEngineTypes(registry);
    registerGameTypes(registry);
}

}  // namespace tw
