/*
 * Shows the skip ad and passes its outcome, or the news that it isn't ready, to GM. The view
 * counts towards WatchedAds on showing, and a failed one is taken back.
 */
#include "services/ads/cinemaMaster1.h"

#include "core/Ssystem.h"
#include "core/player_stats.h"
#include "platform/system/Log.h"

#include <algorithm>

namespace tw {

using ps = player_stats;

void cinemaMaster1::PlayRewardedAd_() {
    if (!placementReady()) {
        if (GM) GM->SkipLAdNotR();
        return;
    }
    showPlacement();
    ps::WatchedAds += 1;
}

void cinemaMaster1::viewEnded(ShowResult result) {
    if (result == ShowResult::Failed) ps::WatchedAds = std::max(ps::WatchedAds - 1, 0);
    Ssystem::saveLocally();
    // Checked after the save, so the local save runs even when no manager is set.
    if (!GM) return;
    if (result == ShowResult::Finished) GM->SkipLViaAdd();
    else GM->SkipLViaAddFailed();
}

void cinemaMaster1::viewStarted() { Log::info(startedLine); }

}  // namespace tw
