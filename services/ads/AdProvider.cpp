/*
 * Gives access to the ad provider in use and passes its notices to the registered listeners. The
 * four notify functions differ only in the call they hand to notify, which does the walking.
 * Listeners are held as bare pointers, so each must be removed before it is destroyed.
 */
#include "services/ads/AdProvider.h"

#include "services/ads/BuiltInAdProvider.h"
#include "services/store/ServiceSlot.h"

#include <algorithm>

namespace tw {

AdProvider& AdProvider::current() {
    return ServiceSlot<AdProvider>::get([] { return std::make_unique<BuiltInAdProvider>(); });
}

void AdProvider::install(std::unique_ptr<AdProvider> provider) { ServiceSlot<AdProvider>::install(std::move(provider)); }

void AdProvider::addListener(AdListener& listener) {
    // A second registration is ignored, so a listener gets a notice once and one removal is
    // enough.
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
        listeners_.push_back(&listener);
}

void AdProvider::removeListener(AdListener& listener) { std::erase(listeners_, &listener); }

// A listener removed by an earlier one during the same notice is skipped.
template <class Notice>
void AdProvider::notify(const Notice& notice) {
    // The copy keeps the loop valid while listeners come and go; one added during a notice does
    // not hear that notice.
    const std::vector<AdListener*> snapshot = listeners_;
    for (AdListener* listener : snapshot)
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) notice(*listener);
}

void AdProvider::notifyReady(const std::string& placementId) {
    notify([&](AdListener& l) { l.onAdReady(placementId); });
}

void AdProvider::notifyError(AdError kind, const std::string& message) {
    notify([&](AdListener& l) { l.onAdError(kind, message); });
}

void AdProvider::notifyStarted(const std::string& placementId) {
    notify([&](AdListener& l) { l.onAdStarted(placementId); });
}

void AdProvider::notifyFinished(const std::string& placementId, ShowResult result) {
    notify([&](AdListener& l) { l.onAdFinished(placementId, result); });
}

}  // namespace tw
