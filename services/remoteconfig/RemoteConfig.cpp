/*
 * Holds the values of the last answer and the list of subscribers. An implementation passes its
 * result to answer(), which replaces the values and then calls the handlers, and these read them
 * back by key.
 */
#include "services/remoteconfig/RemoteConfig.h"

#include "services/remoteconfig/LocalRemoteConfig.h"
#include "services/store/ServiceSlot.h"

#include <algorithm>

namespace tw {

RemoteConfig& RemoteConfig::current() {
    return ServiceSlot<RemoteConfig>::get([] { return std::make_unique<LocalRemoteConfig>(); });
}

void RemoteConfig::install(std::unique_ptr<RemoteConfig> service) { ServiceSlot<RemoteConfig>::install(std::move(service)); }

int RemoteConfig::subscribe(Handler handler) {
    // Ids count up from 1 and are not reused, so an old id cannot remove a later subscription; an
    // unknown id removes nothing.
    subscriptions_.push_back({nextId_, std::move(handler)});
    return nextId_++;
}

void RemoteConfig::unsubscribe(int subscription) {
    std::erase_if(subscriptions_, [subscription](const Subscription& s) { return s.id == subscription; });
}

std::string RemoteConfig::getString(const std::string& key, const std::string& fallback) const {
    const auto it = values_.find(key);
    return it != values_.end() && it->is_string() ? it->get<std::string>() : fallback;
}

bool RemoteConfig::getBool(const std::string& key, bool fallback) const {
    const auto it = values_.find(key);
    return it != values_.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// A subscriber that unsubscribes another during the notice keeps it from
// being called.
void RemoteConfig::answer(nlohmann::json values) {
    // Replaced as a whole and before the notice: handlers read the new values, and a key missing
    // from this answer returns to its fallback.
    values_ = std::move(values);
    // Handlers may subscribe or unsubscribe while running, which would upset a loop over the live
    // list. Someone who subscribes during the notice is first called at the next answer.
    const std::vector<Subscription> snapshot = subscriptions_;
    for (const Subscription& s : snapshot) {
        const bool still = std::any_of(subscriptions_.begin(), subscriptions_.end(),
                                       [&](const Subscription& live) { return live.id == s.id; });
        if (still && s.handler) s.handler();
    }
}

}  // namespace tw
