#pragma once
// tartwall --campaign: a player who sets out from a fresh data directory to
// win every level of the seasons, as a player does, through the menus. The
// Autoplayer plays each level; this player does the rest:
//  - In the main menu: closes the first-run panel, claims the season's gift,
//    visits the shop after a loss (CampaignShopper: upgrades the cakes pay
//    for, a life boost by video before the retry) and, when a lost level
//    could not be skipped, watches free-cake videos for the skip; then opens
//    the next level: the first level not marked won of the current season,
//    then of the earlier seasons in the menu's order (its tab first).
//  - At the end of a level: a win goes back to the menu. After a loss the
//    level is tried again, until it has been lost skipAfterLosses times:
//    then it is skipped, paid with cakes, or with the skip video when the
//    cakes do not pay for it and the video is on offer.
// It acts a few frames after each press, as a player takes a moment. It
// stops when every level is marked won (completed), or when a level's
// button cannot be pressed, maxPlays levels have been played or a level ran
// for maxLevelFrames (stopped).

#include "app/CampaignTally.h"
#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tw {

class BehaviourRegistry;
class levelSelector;

class CampaignPlayer : public Behaviour {
public:
    static constexpr int settleFrames = 10;
    static constexpr int skipAfterLosses = 3;
    static constexpr int maxPlays = 400;
    static constexpr std::int64_t maxLevelFrames = 60 * 60 * 40;

    // A new object that survives scene loads, carrying the campaign player;
    // `registry` names the scene's behaviour types for the calls by name.
    static CampaignPlayer& start(const BehaviourRegistry& registry);

    void Update();

    bool finished() const { return completed_ || !stopped_.empty(); }
    bool completed() const { return completed_; }
    // Why the campaign stopped before every level was won; empty otherwise.
    const std::string& stopped() const { return stopped_; }
    int levels() const { return levels_; }
    const CampaignTally& tally() const { return *tally_; }

private:
    struct LevelButton {
        GameObject* button = nullptr;
        std::string level;  // the scene it opens: "jan_22_3"
    };

    void enterScene(GameObject* mark);
    void inMenu(levelSelector& menu);
    bool menuChores();
    void openNext(levelSelector& menu);
    LevelButton nextLevel(levelSelector& menu);
    void inLevel();
    void afterLoss();
    void leaveLevel();
    void stop(std::string why);
    void wait(int frames) { wait_ = frames; }

    const BehaviourRegistry* registry_ = nullptr;
    std::unique_ptr<CampaignTally> tally_;
    Ref<GameObject> scene_;    // an object of the scene the flags below are about
    int wait_ = 0;
    std::int64_t sceneFrames_ = 0;
    int levels_ = 0;
    bool completed_ = false;
    std::string stopped_;
    std::string playing_;      // the level opened last
    // In the menu.
    bool giftAsked_ = false;
    int cakeVideos_ = 0;
    bool shopDue_ = false;     // a level was lost: the shop before the retry
    bool cakesDue_ = false;    // a skip failed for want of cakes
    // At the end of a level.
    bool lossCounted_ = false, skipPressed_ = false, adPressed_ = false, leaving_ = false;
};

}  // namespace tw
