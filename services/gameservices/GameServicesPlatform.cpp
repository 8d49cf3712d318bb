/*
 * Reaches the platform in use through one ServiceSlot. The maker given to get() builds the local
 * platform, and the data directory is looked up only when that maker runs.
 */
#include "services/gameservices/GameServicesPlatform.h"

#include "services/gameservices/LocalGameServices.h"
#include "services/store/ServiceSlot.h"
#include "platform/system/Application.h"

namespace tw {

GameServicesPlatform& GameServicesPlatform::current() {
    return ServiceSlot<GameServicesPlatform>::get(
        [] { return std::make_unique<LocalGameServices>(Application::persistentDataPath()); });
}

void GameServicesPlatform::install(std::unique_ptr<GameServicesPlatform> platform) {
    ServiceSlot<GameServicesPlatform>::install(std::move(platform));
}

}  // namespace tw
