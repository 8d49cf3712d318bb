#include "app/OnlineServices.h"

#include "services/ads/BuiltInAdProvider.h"
#include "services/gameservices/LocalGameServices.h"
#include "services/remoteconfig/HttpRemoteConfig.h"
#include "services/remoteconfig/LocalRemoteConfig.h"

namespace tw {

void OnlineServices::install(const Options& options, const std::filesystem::path& dataDir) {
    std::string error;
    AdProvider::install(std::make_unique<BuiltInAdProvider>(AdScript::parse(options.ads, error).value_or(AdScript{})));
    GameServicesPlatform::install(std::make_unique<LocalGameServices>(dataDir, !options.signInFails));
    // A headless run outruns real time: its gate waits for the fetch, so the
    // run ends the same way on a slow machine and a fast one.
    if (options.configUrl)
        RemoteConfig::install(std::make_unique<HttpRemoteConfig>(*options.configUrl, dataDir, options.headless));
    else
        RemoteConfig::install(std::make_unique<LocalRemoteConfig>());
}

}  // namespace tw
