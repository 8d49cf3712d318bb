/*
 * Shows the rewarded ad and settles its outcome. The view counts against the cap once the ad is
 * shown; viewEnded then pays for a finished one or puts up a text for the others, and saves
 * locally either way.
 */
#include "services/ads/cinemaMaster.h"

#include "core/Ssystem.h"
#include "core/player_stats.h"
#include "platform/ui/Hud.h"
#include "platform/system/Log.h"

#include <algorithm>

namespace tw {

using ps = player_stats;

void cinemaMaster::PlayRewardedAd() {
    if (ps::WatchedAds >= ps::maxAds) return showMessage(errorMessage_nomore);
    if (!placementReady()) return showMessage(errorMessage_notReady);
    showPlacement();
    ps::WatchedAds += 1;
}

void cinemaMaster::viewEnded(ShowResult result) {
    switch (result) {
        case ShowResult::Finished: paid(); break;
        case ShowResult::Skipped:
            showMessage(skippedText);
            uncount();
            break;
        case ShowResult::Failed:
            showMessage(failedText);
            // Gives back the view PlayRewardedAd counted, so a failed ad leaves the cap as it was,
            // while a skipped one stays used.
            ps::WatchedAds = std::max(ps::WatchedAds - 1, 0);
            uncount();
            break;
    }
    Ssystem::saveLocally();
}

void cinemaMaster::paid() {
    ps::Cupcakes += 1;
    ps::AllTimeAds += 1;
    Log::info("shop only");
    // When AllTimeAds goes from 2 to 3, 3 % 3 is 0 and an account holder's save starts; going from
    // 3 to 4 returns here.
    if (ps::isGuest || ps::AllTimeAds % 3 != 0) return;
    if (Authy) Authy->InitSaveToServer();
    Log::info("saving");
}

void cinemaMaster::uncount() { ps::AllTimeAds = std::max(ps::AllTimeAds - 1, 0); }

void cinemaMaster::showMessage(const std::string& message) {
    hud::setText(errorText, message);
    hud::show(errorUI, true);
}

}  // namespace tw
