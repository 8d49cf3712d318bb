#include "app/CampaignTally.h"

#include "app/RunReport.h"
#include "core/player_stats.h"
#include "services/ads/AdProvider.h"

namespace tw {
namespace {

using ps = player_stats;

}  // namespace

CampaignTally::CampaignTally() : last_(OwnedUpgrades::ofPlayer()) { AdProvider::current().addListener(*this); }

CampaignTally::~CampaignTally() { AdProvider::current().removeListener(*this); }

void CampaignTally::observe() {
    const OwnedUpgrades now = OwnedUpgrades::ofPlayer();
    const int cakes = now.cakes - last_.cakes;
    (cakes > 0 ? cakesEarned_ : cakesSpent_) += cakes > 0 ? cakes : -cakes;
    upgradesBought_ += std::max(0, now.purchases() - last_.purchases());
    last_ = now;
    const bool boosts[3] = {ps::haslifeboost, ps::hascoineboost, ps::hasdropboost};
    for (int i = 0; i < 3; ++i) {
        if (boosts[i] && !boosts_[i]) ++boostsBought_;
        boosts_[i] = boosts[i];
    }
}

void CampaignTally::started(const std::string& level) {
    ++plays_;
    ++tries_[level];
    if (!firstStart_.contains(level)) firstStart_[level] = OwnedUpgrades::ofPlayer().json();
}

void CampaignTally::won(const std::string& level) { wonLevels_.emplace(level, false); }

void CampaignTally::lost(const std::string& level) {
    ++losses_;
    ++levelLosses_[level];
}

void CampaignTally::skipped(const std::string& level) {
    ++skips_;
    wonLevels_.emplace(level, true);
}

void CampaignTally::paid(int cakes) {
    cakesSpent_ += cakes;
    cakesEarned_ += cakes;
}

int CampaignTally::tries(const std::string& level) const {
    const auto found = tries_.find(level);
    return found == tries_.end() ? 0 : found->second;
}

void CampaignTally::onAdFinished(const std::string&, ShowResult result) {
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
    // level -> {"tries": plays, "skipped": whether it was won by a skip}
    nlohmann::ordered_json hard = nlohmann::ordered_json::object();
    for (const auto& [level, count] : levelLosses_) {
        if (count < manyLosses) continue;
        const auto won = wonLevels_.find(level);
        hard[level] = {{"tries", tries(level)}, {"skipped", won != wonLevels_.end() && won->second}};
    }
    report.add("hardLevels", hard);
    report.add("owned", OwnedUpgrades::ofPlayer().json());
}

nlohmann::ordered_json CampaignTally::ownedTable() const {
    return {{"levels", firstStart_}, {"end", OwnedUpgrades::ofPlayer().json()}};
}

}  // namespace tw
