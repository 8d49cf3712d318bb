/*
 * Serves ads from our own screen, with the script deciding how each placement behaves. initialize
 * stores the game id and loads the placements; show then opens an AdScreen and turns its two
 * events into notices for the listeners. One screen at a time is allowed, tracked by screen_.
 */
#include "services/ads/BuiltInAdProvider.h"

#include "platform/object/GameObject.h"
#include "platform/system/Log.h"

namespace tw {

void BuiltInAdProvider::initialize(const std::string& gameId, bool) {
    if (gameId.empty()) {
        notifyError(AdError::InvalidArgument, "the game id is empty");
        return;
    }
    // Must be set before the loop, since load does nothing while the id is empty.
    gameId_ = gameId;
    for (std::string_view placement : placements) load(std::string(placement));
}

// Our own ad screen needs nothing fetched: a known placement is there at once,
// unless the script keeps it away.
void BuiltInAdProvider::load(const std::string& placementId) {
    if (gameId_.empty() || script_.outcome(placementId) == AdOutcome::Unavailable) return;
    // Repeated set-up calls are harmless here: a placement is announced as ready only the first
    // time.
    if (!loaded_.insert(placementId).second) return;
    notifyReady(placementId);
}

bool BuiltInAdProvider::isReady(const std::string& placementId) const { return loaded_.contains(placementId); }

void BuiltInAdProvider::show(const std::string& placementId) {
    if (gameId_.empty()) return fail(placementId, AdError::NotInitialized, "the ad service is not initialised");
    if (!isReady(placementId)) return fail(placementId, AdError::NotReady, "placement " + placementId + " is not ready");
    if (screen_) return fail(placementId, AdError::ShowFailed, "another ad is showing");
    AdScreen& screen = AdScreen::open(script_.outcome(placementId));
    // The screen outlives scene loads and may outlive this provider, so its handlers hold a weak
    // pointer and check it.
    const std::weak_ptr<BuiltInAdProvider*> self = self_;
    screen.onStarted.AddListener([self, placementId] {
        if (const auto provider = self.lock()) (*provider)->notifyStarted(placementId);
    });
    screen.onEnded.AddListener([self, placementId](ShowResult result) {
        if (const auto provider = self.lock()) (*provider)->ended(placementId, result);
    });
    screen_ = &screen;
}

void BuiltInAdProvider::fail(const std::string& placementId, AdError kind, const std::string& message) {
    // A refused show still sends a finish notice, so whoever asked is not left waiting for a
    // result.
    notifyError(kind, message);
    notifyFinished(placementId, ShowResult::Failed);
}

void BuiltInAdProvider::ended(const std::string& placementId, ShowResult result) {
    // Cleared before the notices, so a listener may show the next ad from its own handler.
    screen_ = {};
    if (result == ShowResult::Failed) notifyError(AdError::ShowFailed, "the ad of " + placementId + " failed to play");
    notifyFinished(placementId, result);
}

}  // namespace tw
