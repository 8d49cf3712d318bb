/*
 * Runs the ad that stands before a cloud restore: only a finished view reaches startDRestor, and
 * the other outcomes put a text on the panel that Awake hides.
 */
#include "services/ads/cinemaMaster2.h"

#include "core/Ssystem.h"
#include "core/player_stats.h"
#include "platform/ui/Hud.h"
#include "platform/system/Log.h"

namespace tw {

using ps = player_stats;

void cinemaMaster2::Awake() {
    AdController::Awake();
    hud::show(errorUIAds, false);
}

void cinemaMaster2::PlayRewardedAd_() {
    if (placementReady()) showPlacement();
    else showMessage(notReadyText);
}

void cinemaMaster2::viewEnded(ShowResult result) {
    if (result != ShowResult::Finished) return showMessage(failedText);
    // With restoreCount at 4 the restore starts directly; at 5 an interstitial is played first,
    // but one that isn't ready doesn't hold the restore back.
    if (AdProvider::current().isReady(interstitialPlacement) && ps::restoreCount >= interstitialFromRestore) PlayAd();
    if (authy) authy->startDRestor();
    Ssystem::saveLocally();
}

void cinemaMaster2::viewStarted() { Log::info(startedLine); }

void cinemaMaster2::showMessage(const char* message) {
    hud::setText(text, message);
    hud::show(errorUIAds, true);
}

}  // namespace tw
