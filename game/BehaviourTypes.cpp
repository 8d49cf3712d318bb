// The one list of the game's behaviour types: the name a scene file uses and
// the class it makes. Add a line here for every new game behaviour:
//     registry.add<Gmanager>("Gmanager");
#include "game/BehaviourTypes.h"

// ---- player state and local save ----
#include "core/Updater.h"

// ---- level manager, player object and HUD helpers ----
#include "core/player_stats.h"
#include "level/ButtonMMQ.h"
#include "level/Deleter.h"
#include "level/Gmanager.h"
#include "level/LevelReport.h"
#include "level/SpeedMarks.h"
#include "level/buttonMimic.h"
#include "level/distroy.h"
#include "level/fader.h"
#include "level/inLevUpdater.h"
#include "level/mixer.h"
#include "level/money_updater.h"
#include "level/quit_manager.h"
#include "level/resetAll.h"
#include "towers/buildManager.h"
#include "towers/nodes.h"
#include "towers/turrete.h"

// ---- waves and ants ----
#include "enemies/Enemy_g.h"
#include "enemies/WayPoints.h"
#include "enemies/WayPoints1.h"
#include "enemies/WayPoints2.h"
#include "enemies/WayPoints3.h"
#include "enemies/enemy.h"
#include "enemies/enemy_mvt.h"
#include "level/gonnaDie.h"
#include "waves/NextWavePreview.h"
#include "waves/superAntsCreator.h"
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

// ---- the co-op ally ----
#include "ally/EmojeManager.h"
#include "ally/appMultiplayerStatChecker.h"
#include "ally/multiPlayerManager_a.h"
#include "ally/multiPlayerSceneManager.h"
#include "ally/reportingManager.h"

// ---- menus ----
#include "menus/PanelSwitch.h"
#include "menus/TutorialScript.h"
#include "menus/buttonMMQ_lvlLoader.h"
#include "menus/dailyBonusMaster.h"
#include "menus/inf_Manager.h"
#include "menus/leaderBoard.h"
#include "menus/levelSelector.h"
#include "menus/settings.h"
#include "menus/settingsUpdater.h"
#include "menus/tutChecker.h"
#include "menus/tutGoldSpawner.h"
#include "menus/tutorialAdditional.h"
#include "menus/playerProfileUpdater.h"
#include "menus/profileChecker.h"
#include "menus/startG.h"
#include "menus/updNews.h"
#include "menus/upgGifts.h"
#include "menus/upg_shop.h"
// ---- online services ----
#include "services/account/Auth.h"
#include "services/ads/cinemaMaster.h"
#include "services/ads/cinemaMaster1.h"
#include "services/ads/cinemaMaster2.h"
#include "services/ads/cinemaMaster3.h"
#include "services/gameservices/PlayGames.h"
#include "services/remoteconfig/statChecker.h"

namespace tw {

namespace {

// Sits in the unnamed namespace like the other group functions, so registerGameTypes below is what
// reaches it. A new group function has to be called there as well, or its types stay out of the
// registry.
void registerCoreTypes(BehaviourRegistry& registry) {
    // The template argument picks the class and the string is the name scenes use. Nothing ties
    // the two together: a misspelt string still compiles, and renaming a class in code does not
    // rename it in the scene files.
    registry.add<Updater>("Updater");
}

// The groups only order this list for the reader. All of them fill the same registry, and types
// refer to each other across groups.
void registerLevelTypes(BehaviourRegistry& registry) {
    // Looks for a waveSpawner behind its waveS field, so a level scene with this type also draws
    // on the wave group.
    registry.add<Gmanager>("Gmanager");
    registry.add<LevelReport>("LevelReport");
    // Lives, Money and Cupcakes are statics that need no instance, but Gmanager calls checkBoosts
    // and getMoney through a reference to a component. Without that component in the scene, kill
    // rewards for the player are dropped.
    registry.add<player_stats>("player_stats");
    registry.add<inLevUpdater>("inLevUpdater");
    registry.add<money_updater>("money_updater");
    registry.add<fader>("fader");
    registry.add<distroy>("distroy");
    registry.add<quit_manager>("quit_manager");
    registry.add<ButtonMMQ>("ButtonMMQ");
    registry.add<buttonMimic>("buttonMimic");
    registry.add<Deleter>("Deleter");
    registry.add<resetAll>("resetAll");
    registry.add<mixer>("mixer");
    registry.add<SpeedMarks>("SpeedMarks");
}

// Holds the spawners, the ants and the four way-point lists the ants walk.
void registerWaveTypes(BehaviourRegistry& registry) {
    registry.add<waveSpawner>("waveSpawner");
    registry.add<waveSpawner1>("waveSpawner1");
    // Steps all its instances from one static FixedUpdateAll instead of an update per object.
    registry.add<enemy>("enemy");
    registry.add<Enemy_g>("Enemy_g");
    // Needs an enemy on the same object: Start fetches it with GetComponent and Update returns at
    // once when it is missing, since the speed is read from there.
    registry.add<enemy_mvt>("enemy_mvt");
    registry.add<superAntsCreator>("superAntsCreator");
    registry.add<NextWavePreview>("NextWavePreview");
    // Refers to a multiPlayerManager_a, which the ally group registers.
    registry.add<gonnaDie>("gonnaDie");
    // One type per path instead of one type with a number: each derives from PathList instantiated
    // with itself, so the name in the scene decides which path the points belong to. A fifth path
    // would need more than a line here, as the path enum and the arrays of four in WayPointGoals
    // are sized for these.
    registry.add<WayPoints>("WayPoints");
    registry.add<WayPoints1>("WayPoints1");
    registry.add<WayPoints2>("WayPoints2");
    registry.add<WayPoints3>("WayPoints3");
}

// Some of these are used outside building too: Gmanager tells buildManager to drop its selection
// on a pause and passes nodes on to the ally.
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

// Gmanager forwards rewards, sales and building news to the ally and skips the call when a level
// has none.
void registerAllyTypes(BehaviourRegistry& registry) {
    registry.add<multiPlayerManager_a>("multiPlayerManager_a");
    registry.add<EmojeManager>("EmojeManager");
    registry.add<multiPlayerSceneManager>("multiPlayerSceneManager");
    registry.add<appMultiplayerStatChecker>("appMultiplayerStatChecker");
    registry.add<reportingManager>("reportingManager");
}

void registerMenuTypes(BehaviourRegistry& registry) {
    registry.add<levelSelector>("levelSelector");
    registry.add<buttonMMQ_lvlLoader>("buttonMMQ_lvlLoader");
    registry.add<inf_Manager>("inf_Manager");
    registry.add<leaderBoard>("leaderBoard");
    registry.add<startG>("startG");
    registry.add<PanelSwitch>("PanelSwitch");
    registry.add<settings>("settings");
    registry.add<settingsUpdater>("settingsUpdater");
    registry.add<TutorialScript>("TutorialScript");
    registry.add<tutGoldSpawner>("tutGoldSpawner");
    registry.add<tutorialAdditional>("tutorialAdditional");
    registry.add<tutChecker>("tutChecker");
    registry.add<upg_shop>("upg_shop");
    registry.add<upgGifts>("upgGifts");
    registry.add<updNews>("updNews");
    registry.add<dailyBonusMaster>("dailyBonusMaster");
    registry.add<profileChecker>("profileChecker");
    registry.add<playerProfileUpdater>("playerProfileUpdater");
}

// Only the components a scene can hold belong here. AdProvider, GameServicesPlatform and
// RemoteConfig are installed from code, so they have no names in this table.
void registerServiceTypes(BehaviourRegistry& registry) {
    registry.add<Auth>("Auth");
    registry.add<cinemaMaster>("cinemaMaster");
    registry.add<cinemaMaster1>("cinemaMaster1");
    registry.add<cinemaMaster2>("cinemaMaster2");
    registry.add<cinemaMaster3>("cinemaMaster3");
    registry.add<PlayGames>("PlayGames");
    registry.add<statChecker>("statChecker");
}

}  // namespace

// Adds to whatever the registry already holds; nothing is cleared first.
void registerGameTypes(BehaviourRegistry& registry) {
    registerCoreTypes(registry);
    registerLevelTypes(registry);
    registerWaveTypes(registry);
    registerTowerTypes(registry);
    registerAllyTypes(registry);
    registerMenuTypes(registry);
    registerServiceTypes(registry);
}

// The engine's types go in before the game's, both into the same registry.
void registerAllTypes(BehaviourRegistry& registry) {
    registerEngineTypes(registry);
    registerGameTypes(registry);
}

}  // namespace tw
