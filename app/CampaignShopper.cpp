/*
 * Spends the player's cakes in the shop and asks for reward videos by calling the scene's own
 * handlers by name. buyUpgrades walks the priority list and ends at the first item that could not
 * be bought; whether a purchase worked is read from what the player owns, not from the calls.
 */
#include "app/CampaignShopper.h"

#include "app/SceneCalls.h"
#include "core/player_stats.h"

namespace tw {
namespace {

using ps = player_stats;

constexpr std::string_view enhancements = "enhancementsSelected";
constexpr std::string_view turrets = "TurretsSelected";

}  // namespace

// The last field tells when an item needs no more buying: a flag, or for upgTaps and
// addSprayTowers a count reaching its limit, so these two can be bought several times.
const std::array<CampaignShopper::Item, 9> CampaignShopper::priority = {{
    {enhancements, "coin_upg_1_button", [](const OwnedUpgrades& o) { return o.coin1; }},
    {enhancements, "life_upg_1", [](const OwnedUpgrades& o) { return o.life1; }},
    {turrets, "unlockbugSpray", [](const OwnedUpgrades& o) { return o.spray; }},
    {enhancements, "coin_upg_2_button", [](const OwnedUpgrades& o) { return o.coin2; }},
    {turrets, "unlockbugSpray_2", [](const OwnedUpgrades& o) { return o.spray2; }},
    {enhancements, "life_upg_2_button", [](const OwnedUpgrades& o) { return o.life2; }},
    {enhancements, "upgTaps", [](const OwnedUpgrades& o) { return o.taps >= ps::maxTapUpg; }},
    {turrets, "unlockbugSpray_3", [](const OwnedUpgrades& o) { return o.spray3; }},
    {enhancements, "addSprayTowers", [](const OwnedUpgrades& o) { return o.sprayers >= ps::maxAllowedSprayes; }},
}};

bool CampaignShopper::open() const { return SceneCalls::find(shopType) != nullptr; }

int CampaignShopper::buyUpgrades() const {
    if (!open()) return 0;
    int bought = 0;
    for (const Item& item : priority) {
        while (!item.owned(OwnedUpgrades::ofPlayer())) {
            // Later items are not tried even if they cost less, so the order of the list decides
            // what the cakes go to.
            if (!buy(item)) return bought;  // saving up for it
            ++bought;
        }
    }
    return bought;
}

// Tab, item, purchase, confirmation: the presses of a player. Whether it was
// bought shows in what the player owns afterwards.
bool CampaignShopper::buy(const Item& item) const {
    const int before = OwnedUpgrades::ofPlayer().purchases();
    calls_.call(shopType, item.tab);
    calls_.call(shopType, item.select);
    calls_.call(shopType, "purchaseButtonClicked");
    calls_.call(shopType, "yesButton");
    return OwnedUpgrades::ofPlayer().purchases() > before;
}

bool CampaignShopper::lifeBoostByVideo() const {
    if (!open() || ps::haslifeboost) return false;
    calls_.call(shopType, "boostsSelected");
    calls_.call(shopType, "lifeboost");
    // Unlike buy, this sends no yesButton, and the result is that of the purchase call itself.
    return calls_.call(shopType, "purchaseButtonClicked");
}

bool CampaignShopper::cakeByVideo() const {
    // Does not need the shop to be open; once maxAds videos are watched, no further one is asked
    // for.
    if (ps::WatchedAds >= ps::maxAds) return false;
    return calls_.call("cinemaMaster", "PlayRewardedAd");
}

}  // namespace tw
