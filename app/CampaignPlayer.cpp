/*
 * Drives a campaign across scene loads, alternating between the main menu and the level scenes.
 * Update counts down the wait set after a press, then runs one menu round or one end-of-level
 * step, and leaves a running level to play out. A loss sets shopDue_ and at times cakesDue_, which
 * the next menu visit works off before openNext picks a level by the menu's own won marks, not by
 * the tally. Once completed_ or stopped_ is set, Update does nothing more.
 */
#include "app/CampaignPlayer.h"

#include "app/App.h"
#include "app/CampaignShopper.h"
#include "app/SceneCalls.h"
#include "core/player_stats.h"
#include "level/Gmanager.h"
#include "menus/levelSelector.h"
#include "platform/object/Transform.h"
#include "platform/scene/SceneManager.h"

namespace tw {
namespace {

using ps = player_stats;

constexpr const char* firstRunClose = "Canvas/FirstRun/Window/Play";
constexpr const char* seasonTabs = "Canvas/SeasonCard/Tabs/";
constexpr const char* skipButton = "Canvas/GameOver/Skip";
constexpr const char* watchAdButton = "Canvas/GameOver/WatchAd";
constexpr const char* menuButton = "Canvas/GameOver/MainMenu";

bool markedWon(const Button& button) {
    const Transform* mark = button.transform().Find("Won");
    return mark && mark->gameObject().activeSelf();
}

// The season tab of a level button: the page holding it names the tab
// ("Canvas/SeasonCard/Jan/Levels/L3" -> "Canvas/SeasonCard/Tabs/Jan").
GameObject* tabOf(const Button& button) {
    const Transform* levels = button.transform().parent();
    const Transform* page = levels ? levels->parent() : nullptr;
    return page ? GameObject::Find(seasonTabs + page->gameObject().name()) : nullptr;
}

}  // namespace

// Update and the menu steps use tally_ and registry_ unchecked, so a player has to be made here.
// The registry is kept by pointer and must outlive it.
CampaignPlayer& CampaignPlayer::start(const BehaviourRegistry& registry) {
    GameObject* holder = GameObject::Create("CampaignPlayer");
    SceneManager::DontDestroyOnLoad(holder);
    auto* player = holder->AddComponent<CampaignPlayer>();
    player->registry_ = &registry;
    player->tally_ = std::make_unique<CampaignTally>();
    return *player;
}

void CampaignPlayer::Update() {
    if (finished()) return;
    tally_->observe();
    const bool inMenuScene = SceneManager::GetActiveScene().name == App::mainMenuScene;
    levelSelector* menu = nullptr;
    if (!scene_) {
        menu = inMenuScene ? dynamic_cast<levelSelector*>(SceneCalls::find("levelSelector")) : nullptr;
        GameObject* mark = menu ? &menu->gameObject() : Gmanager::GMInstance ? &Gmanager::GMInstance->gameObject() : nullptr;
        if (!mark) return;
        enterScene(mark);
    }
    // The limit is 144,000 frames, 40 minutes at 60 a second, counted from entering the scene.
    // Waits count too, as this comes before the countdown.
    if (++sceneFrames_ > maxLevelFrames && !inMenuScene) return stop(playing_ + " was still running");
    if (wait_ > 0) {
        --wait_;
        return;
    }
    if (inMenuScene) {
        if (!menu) menu = scene_->GetComponent<levelSelector>();
        if (menu) inMenu(*menu);
    } else if (Gmanager::GMInstance) {
        inLevel();
    }
}

void CampaignPlayer::enterScene(GameObject* mark) {
    // shopDue_ and cakesDue_ are not reset here, because they carry a loss from the level scene
    // into the menu.
    scene_ = mark;
    sceneFrames_ = 0;
    giftAsked_ = false;
    cakeVideos_ = 0;
    lossCounted_ = skipPressed_ = adPressed_ = leaving_ = false;
    wait(settleFrames);
    if (SceneManager::GetActiveScene().name == App::mainMenuScene) return;
    playing_ = SceneManager::GetActiveScene().name;
    tally_->started(playing_);
}

// ---- the menu ----

void CampaignPlayer::inMenu(levelSelector& menu) {
    if (menuChores()) return wait(settleFrames);
    openNext(menu);
}

// One chore per call, true while there was one to do.
bool CampaignPlayer::menuChores() {
    const SceneCalls calls(*registry_);
    const CampaignShopper shop(calls);
    if (SceneCalls::click(GameObject::Find(firstRunClose))) return true;
    if (!giftAsked_) {
        giftAsked_ = true;
        if (calls.call("upgGifts", "claimGift")) return true;
    }
    if (shopDue_) {
        // Cleared before the shop, so cakes earned by videos in later rounds of this visit are not
        // spent on upgrades but stay for the skip.
        shopDue_ = false;
        shop.buyUpgrades();
        if (shop.lifeBoostByVideo()) return true;
    }
    // A video that brings no cake (not ready, cut short) is not asked for again and again.
    if (cakesDue_ && ps::Cupcakes < ps::skipCost && cakeVideos_ <= ps::skipCost && shop.cakeByVideo()) {
        // With a skipCost of 3, for example, the test passes at counts 0 to 3, so one visit asks
        // for at most four videos.
        ++cakeVideos_;
        return true;
    }
    cakesDue_ = false;
    return false;
}

void CampaignPlayer::openNext(levelSelector& menu) {
    if (tally_->plays() >= maxPlays) return stop("played " + std::to_string(maxPlays) + " levels");
    const LevelButton next = nextLevel(menu);
    // nextLevel returns no button when it completes or stops the campaign, so this has to come
    // before next.button is used.
    if (completed_ || !stopped_.empty()) return;
    const Button& button = *next.button->GetComponent<Button>();
    if (!SceneCalls::shown(next.button)) {
        if (!SceneCalls::click(tabOf(button))) return stop("no season tab shows " + next.level);
        return wait(settleFrames);
    }
    if (!SceneCalls::click(next.button)) return stop(next.level + " is not open");
    // 40 frames; when the level scene is found sooner, enterScene replaces what is left with its
    // own 10.
    wait(4 * settleFrames);  // the loading screen
}

// The first level not marked won, of the current season and then of the
// earlier ones; none left: the campaign is completed.
CampaignPlayer::LevelButton CampaignPlayer::nextLevel(levelSelector& menu) {
    std::vector<std::pair<std::string, const std::vector<Ref<Button>>*>> seasons = {
        {std::string(currentSeason), &menu.levelButtons}};
    for (const monthly_challenges_bluePrint& earlier : menu.PermaLevelsParams)
        seasons.emplace_back(earlier.SeasonName, &earlier.LevelsButton);
    levels_ = 0;
    for (const auto& season : seasons) levels_ += static_cast<int>(season.second->size());
    for (const auto& [key, buttons] : seasons) {
        for (std::size_t j = 0; j < buttons->size(); ++j) {
            const Button* button = (*buttons)[j].get();
            if (!button) {
                stop("a level button of " + key + " is missing");
                return {};
            }
            if (!markedWon(*button)) return {&button->gameObject(), key + "_" + std::to_string(j + 1)};
        }
    }
    completed_ = true;
    return {};
}

// ---- the end of a level ----

void CampaignPlayer::inLevel() {
    const Gmanager& level = *Gmanager::GMInstance;
    // After the menu press the ended level can still be active for some frames; without leaving_
    // its result would be tallied again.
    if (!Gmanager::gameEnded || leaving_) return;
    if (level.gameWon) {
        // skipPressed_ is also set by the time the video is tried, so a level won by either kind
        // of skip is tallied as skipped.
        if (skipPressed_) tally_->skipped(playing_);
        else tally_->won(playing_);
        return leaveLevel();
    }
    if (!lossCounted_) {
        lossCounted_ = true;
        tally_->lost(playing_);
    }
    afterLoss();
}

void CampaignPlayer::afterLoss() {
    // With skipAfterLosses at 3, tries of 1 and 2 lead back to the menu for the shop and a retry;
    // from 3 on a skip is attempted.
    if (tally_->tries(playing_) < skipAfterLosses) {
        shopDue_ = true;
        return leaveLevel();
    }
    if (!skipPressed_) {
        const int price = ps::skipCost;
        skipPressed_ = SceneCalls::click(GameObject::Find(skipButton));
        if (Gmanager::GMInstance->gameWon) tally_->paid(price);  // a skip refused for want of cakes offers the video
        return wait(settleFrames);
    }
    if (!adPressed_ && SceneCalls::click(GameObject::Find(watchAdButton))) {
        adPressed_ = true;
        // The win has to show by the end of these 10 frames; otherwise the next call goes on to
        // leave the level.
        return wait(settleFrames);
    }
    // No skip this time: cakes for the next one, and the level again.
    cakesDue_ = true;
    shopDue_ = true;
    leaveLevel();
}

void CampaignPlayer::leaveLevel() {
    if (!SceneCalls::click(GameObject::Find(menuButton))) return stop("the end-of-level panel of " + playing_ + " has no main menu button");
    leaving_ = true;
}

// The reason must not be empty, as finished tells a stopped campaign by this text.
void CampaignPlayer::stop(std::string why) { stopped_ = std::move(why); }

}  // namespace tw
