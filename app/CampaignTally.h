#pragma once
// The record of a campaign: the levels won (by play or by a skip), the
// losses, the cakes earned and spent (every change of the cake count, seen
// each frame), the ads watched to the end (it listens to the ad provider),
// the shop upgrades and boosts bought, the tries each level took, and what
// the player owned when they had won the last level of each season.

#include "app/OwnedUpgrades.h"
#include "services/ads/AdListener.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace tw {

class RunReport;

class CampaignTally : public AdListener {
public:
    CampaignTally();
    ~CampaignTally() override;
    CampaignTally(const CampaignTally&) = delete;
    CampaignTally& operator=(const CampaignTally&) = delete;

    // Once a frame: the changes of the cakes, upgrades and boosts since the last look.
    void observe();
    void started(const std::string& level);
    void won(const std::string& level);
    void lost(const std::string& level);
    void skipped(const std::string& level);
    // Cakes paid in the same frame as cakes were won (a skip pays the level's
    // reward at once): the next look sees only the difference.
    void paid(int cakes);

    int tries(const std::string& level) const;
    int plays() const { return plays_; }
    int levelsWon() const { return static_cast<int>(wonLevels_.size()); }

    // The exit line's campaign fields; `levels` is the number of levels to win.
    void report(RunReport& report, int levels, bool completed) const;
    // What the player owned when the last level of each season was won (by
    // play or by a skip), and at the end.
    nlohmann::ordered_json ownedTable() const;

    void onAdReady(const std::string&) override {}
    void onAdError(AdError, const std::string&) override {}
    void onAdStarted(const std::string&) override {}
    void onAdFinished(const std::string& placementId, ShowResult result) override;

private:
    void decided(const std::string& level, bool bySkip);

    OwnedUpgrades last_;
    bool boosts_[3] = {false, false, false};
    int cakesEarned_ = 0, cakesSpent_ = 0;
    int upgradesBought_ = 0, boostsBought_ = 0;
    int adsWatched_ = 0;
    int plays_ = 0, losses_ = 0, skips_ = 0;
    std::map<std::string, int> tries_;
    std::map<std::string, int> levelLosses_;
    std::map<std::string, bool> wonLevels_;  // level -> won by a skip
    nlohmann::ordered_json seasonEnds_ = nlohmann::ordered_json::object();  // season key -> owned, in play order
};

}  // namespace tw
