/*
 * Keeps the running totals of a campaign from two kinds of input. Level events are told to it by
 * calls, while cakes, upgrades and boosts are found in observe() by comparing the player's present
 * state with the one kept from the previous look. Finished ads arrive through the listener
 * callback. report() and ownedTable() turn the totals into JSON and read what the player owns at
 * that moment, so they belong at the end of the run.
 */
#include "app/CampaignTally.h"

#include "app/RunReport.h"
#include "core/Seasons.h"
#include "core/player_stats.h"
#include "services/ads/AdProvider.h"

namespace tw {
namespace {

using ps = player_stats;

}  // namespace

// The snapshot taken here is the baseline: cakes and upgrades the player already has are not
// counted as earned or bought.
CampaignTally::CampaignTally() : last_(OwnedUpgrades::ofPlayer()) { AdProvider::current().addListener(*this); }

CampaignTally::~CampaignTally() { AdProvider::current().removeListener(*this); }

void CampaignTally::observe() {
    const OwnedUpgrades now = OwnedUpgrades::ofPlayer();
    // Only the net change is visible: going from 5 cakes to 3 gives -2, which adds 2 to the spent
    // total.
    const int cakes = now.cakes - last_.cakes;
    (cakes > 0 ? cakesEarned_ : cakesSpent_) += cakes > 0 ? cakes : -cakes;
    // A falling purchase count adds nothing instead of lowering the total.
    upgradesBought_ += std::max(0, now.purchases() - last_.purchases());
    last_ = now;
    const bool boosts[3] = {ps::haslifeboost, ps::hascoineboost, ps::hasdropboost};
    for (int i = 0; i < 3; ++i) {
        // Counts only the change from not held to held, so a boost kept over many frames counts
        // once.
        if (boosts[i] && !boosts_[i]) ++boostsBought_;
        boosts_[i] = boosts[i];
    }
}

void CampaignTally::started(const std::string& level) {
    ++plays_;
    ++tries_[level];
}

void CampaignTally::won(const std::string& level) { decided(level, false); }

void CampaignTally::lost(const std::string& level) {
    ++losses_;
    ++levelLosses_[level];
}

void CampaignTally::skipped(const std::string& level) {
    ++skips_;
    decided(level, true);
}

// A level's scene is its season's key and its number: "jan_22_20".
void CampaignTally::decided(const std::string& level, bool bySkip) {
    // emplace keeps the first entry, so a level decided again stays won or skipped as it was the
    // first time.
    wonLevels_.emplace(level, bySkip);
    const std::size_t underscore = level.rfind('_');
    if (level.substr(underscore + 1) == std::to_string(levelsPerSeason))
        seasonEnds_[level.substr(0, underscore)] = OwnedUpgrades::ofPlayer().json();
}

void CampaignTally::paid(int cakes) {
    // With a reward of 5 and a payment of 3, observe() sees only +2; adding 3 to both totals gives
    // 5 earned and 3 spent.
    cakesSpent_ += cakes;
    cakesEarned_ += cakes;
}

int CampaignTally::tries(const std::string& level) const {
    const auto found = tries_.find(level);
    return found == tries_.end() ? 0 : found->second;
}

void CampaignTally::onAdFinished(const std::string&, ShowResult result) {
    // Ads that were skipped or failed also end here, but do not count as watched.
    if (result == ShowResult::Finished) ++adsWatched_;
}

void CampaignTally::report(RunReport& report, int levels, bool completed) const {
    report.add("campaign", completed ? "completed" : "stopped");
    report.add("levelsWon", levelsWon());
    report.add("levels", levels);
    report.add("plays", plays_);
    report.add("losses", losses_);
    report.add("skips", skips_);
    report.add("cakesEarned", cakesEarned_);
    report.add("cakesSpent", cakesSpent_);
    report.add("adsWatched", adsWatched_);
    report.add("upgradesBought", upgradesBought_);
    report.add("boostsBought", boostsBought_);
    // level -> losses, for every level lost at least once; the skipped levels
    nlohmann::ordered_json lost = nlohmann::ordered_json::object();
    for (const auto& [level, count] : levelLosses_) lost[level] = count;
    nlohmann::ordered_json skipped = nlohmann::ordered_json::array();
    for (const auto& [level, bySkip] : wonLevels_)
        if (bySkip) skipped.push_back(level);
    report.add("lostLevels", lost);
    report.add("skippedLevels", skipped);
    report.add("owned", OwnedUpgrades::ofPlayer().json());
}

nlohmann::ordered_json CampaignTally::ownedTable() const {
    return {{"seasons", seasonEnds_}, {"end", OwnedUpgrades::ofPlayer().json()}};
}

}  // namespace tw
