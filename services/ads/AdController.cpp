#include "services/ads/AdController.h"

#include "core/Ssystem.h"
#include "platform/system/Log.h"

namespace tw {

void AdController::Awake() {
    AdProvider::current().initialize(gameID, false);
    StartCoroutine(adRefresh());
}

void AdController::Start() {
    AdProvider::current().addListener(*this);
    listening_ = true;
}

// Also run by the destructor, so an object freed without OnDestroy (the
// engine torn down) leaves no listener behind.
void AdController::stopListening() {
    if (listening_) AdProvider::current().removeListener(*this);
    listening_ = false;
}

// Runs once per controller life: it ends for good once the placement is ready.
Routine AdController::adRefresh() {
    while (!placementReady()) {
        AdProvider::current().initialize(gameID, false);
        AdProvider::current().load(placement_);
        co_await wait(refreshSeconds);
    }
}

void AdController::PlayAd() {
    if (AdProvider::current().isReady(interstitialPlacement)) AdProvider::current().show(interstitialPlacement);
}

bool AdController::placementReady() const { return AdProvider::current().isReady(placement_); }

void AdController::showPlacement() {
    showPending_ = true;
    AdProvider::current().show(placement_);
}

void AdController::onAdError(AdError, const std::string& message) { serviceError(message); }

void AdController::onAdStarted(const std::string&) { viewStarted(); }

void AdController::onAdFinished(const std::string& placementId, ShowResult result) {
    if (placementId != placement_ || !showPending_) return;
    showPending_ = false;
    viewEnded(result);
}

void AdController::logAdsError(const std::string& message) {
    Log::warning("Ads error " + message);
    Ssystem::saveLocally();
}

}  // namespace tw
