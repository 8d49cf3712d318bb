/*
 * Shows the boost ad and tells ushop whether it wasn't ready, finished or ended otherwise; without
 * a shop the outcome is dropped.
 */
#include "services/ads/cinemaMaster3.h"

namespace tw {

void cinemaMaster3::_PlayRewardedAd_() {
    if (placementReady()) showPlacement();
    else if (ushop) ushop->novidToBoost();
}

void cinemaMaster3::viewEnded(ShowResult result) {
    if (!ushop) return;
    if (result == ShowResult::Finished) ushop->giveBoost();
    else ushop->boostError();
}

}  // namespace tw
