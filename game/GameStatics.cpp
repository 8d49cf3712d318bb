/*
 * Puts the game's static state back by asking each class that keeps some to reset itself, then
 * uninstalling the ad, game-service and remote-config providers. The default values live in the
 * classes, so a new static is reset in its own class, and a new class with statics needs a line
 * here.
 */
#include "game/GameStatics.h"

#include "ally/multiPlayerSceneManager.h"
#include "core/LevelTally.h"
#include "core/Updater.h"
#include "core/player_stats.h"
#include "enemies/WayPoints.h"
#include "enemies/WayPoints1.h"
#include "enemies/WayPoints2.h"
#include "enemies/WayPoints3.h"
#include "level/Gmanager.h"
#include "menus/levelSelector.h"
#include "services/account/Auth.h"
#include "services/ads/AdProvider.h"
#include "services/gameservices/GameServicesPlatform.h"
#include "services/gameservices/PlayGames.h"
#include "services/remoteconfig/RemoteConfig.h"
#include "services/remoteconfig/statChecker.h"
#include "platform/render/EffectBoard.h"
#include "platform/system/Notice.h"
#include "towers/buildManager.h"
#include "towers/buildManager1.h"
#include "waves/waveSpawner.h"
#include "waves/waveSpawner1.h"

namespace tw {

void GameStatics::resetAll() {
    player_stats::resetToDefaults();
    Updater::resetToDefaults();
    LevelTally::resetToDefaults();
    Notice::resetToDefaults();
    EffectBoard::resetToDefaults();
    // Also resets the statics of GmanagerState and levelRelay, so neither has a line of its own.
    Gmanager::resetToDefaults();
    waveSpawner::resetToDefaults();
    waveSpawner1::resetToDefaults();
    buildManager::resetToDefaults();
    buildManager1::resetToDefaults();
    // The four lists come from separate PathList instantiations, so each needs its own call.
    WayPoints::resetToDefaults();
    WayPoints1::resetToDefaults();
    WayPoints2::resetToDefaults();
    WayPoints3::resetToDefaults();
    levelSelector::resetToDefaults();
    Auth::resetToDefaults();
    PlayGames::resetToDefaults();
    statChecker::resetToDefaults();
    // The services go back to their embedded defaults, made afresh on first use.
    AdProvider::install(nullptr);
    GameServicesPlatform::install(nullptr);
    RemoteConfig::install(nullptr);
    multiPlayerSceneManager::resetToDefaults();
}

}  // namespace tw
