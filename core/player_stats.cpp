/*
 * Resets the static player state or sets single flags in it. The operations menus invoke change
 * the fields first and call Ssystem::saveLocally last, so the save follows the new values;
 * resetToDefaults does not save.
 */
#include "core/player_stats.h"

#include "core/Ssystem.h"

namespace tw {

void player_stats::resetToDefaults() {
#define TW_RESET_PLAYER_FIELD(type, name, initial) name = initial;
    TW_PLAYER_STATS_FIELDS(TW_RESET_PLAYER_FIELD)
#undef TW_RESET_PLAYER_FIELD
}

void player_stats::resetPlayer() {
    Cupcakes = 2;
    life_upg_1 = life_upg_2 = coin_upg_1 = coin_upg_2 = false;
    unlockedspray = spraylv2 = spraylv3 = false;
    hasSlowmo = hasFastFw = false;
    skipCost = 1;
    gambitWinCount = 0;
    allowedSprayersToBuild = 1;
    // An empty string still counts as a value, unlike the nullopt that resetToDefaults puts here,
    // so has_value() is true after this reset.
    playerName = "";
    tapUpgs = 0;
    adsAchUnlocked = gambitAchUnlocked = false;
    AdsAchClaimed = eyesAchClaimed = icecreamAchClaimed = coinsAchClaimed = false;
    slowAchRewclaimed = ffwAchRewclaimed = sprayAchClaimed = false;
    Ssystem::saveLocally();
}

void player_stats::guest() {
    isGuest = true;
    Ssystem::saveLocally();
}

void player_stats::tutDone() {
    playedTut = true;
    Ssystem::saveLocally();
}

void player_stats::ClaimSeasonalReward() {
    finishedMonthlyChallengesdec = true;
    Ssystem::saveLocally();
}

void player_stats::sawupdNews() {
    sawUpdateFeatures_jan = true;
    Ssystem::saveLocally();
}

}  // namespace tw
