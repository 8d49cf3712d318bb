/*
 * Reads the configuration file at once in fetch() but holds the result until poll(), so
 * subscribers are notified in the same two steps as with a network fetch.
 */
#include "services/remoteconfig/LocalRemoteConfig.h"

#include "services/remoteconfig/ConfigAnswer.h"
#include "services/store/JsonStoreFile.h"
#include "platform/scene/SceneManager.h"
#include "platform/system/Log.h"

namespace tw {

std::filesystem::path LocalRemoteConfig::file() const {
    if (!file_.empty()) return file_;
    const SceneManager* scenes = SceneManager::currentOrNull();
    return scenes ? scenes->assets() / defaultFileName : std::filesystem::path(defaultFileName);
}

void LocalRemoteConfig::fetch() {
    const std::filesystem::path path = file();
    auto document = JsonStoreFile(path).read();
    if (!document) Log::warning("remote configuration: " + path.string() + " could not be read");
    // The outer optional says a fetch awaits its poll, the inner one whether it gave values. After
    // an unreadable file pending() is therefore true until poll() clears it.
    fetched_ = document ? ConfigAnswer::check(*document, path.string()) : std::nullopt;
}

void LocalRemoteConfig::poll() {
    if (!fetched_) return;
    auto values = std::move(*fetched_);
    // Cleared before answer(), so a fetch started by a handler is not wiped afterwards.
    fetched_.reset();
    if (values) answer(std::move(*values));
}

}  // namespace tw
