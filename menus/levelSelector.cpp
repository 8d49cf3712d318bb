/*
 * Turns the player's progress into open, locked and won level buttons, and starts scenes behind a
 * loading bar. Awake applies the locks from the counters in player_stats. Gambit, tournament and
 * co-op all end in loadTut, which loads by name, while loadLev does the same by build index. The
 * gambit takes two steps: championGambitClicked shows only the price and reward, and
 * infLevSelector then charges, saves and loads.
 */
#include "menus/levelSelector.h"

#include "core/Ssystem.h"
#include "core/player_stats.h"
#include "platform/ui/Hud.h"
#include "level/LoadingBar.h"
#include "platform/math/Mathf.h"
#include "platform/scene/SceneManager.h"
#include "platform/system/Log.h"
#include "platform/time/Random.h"

#include <algorithm>

namespace tw {

std::string levelSelector::errorMsg{defaultErrorMsg};

// errorMsg is static, so a changed text outlives the selector and the scene until this puts the
// default back.
void levelSelector::resetToDefaults() { errorMsg = std::string(defaultErrorMsg); }

void levelSelector::Awake() {
    hud::show(errorUI, false);
    hud::show(ConfirmationUI, false);
    CurrentSeasonLevUpdateUnlock();
    allSeasonsLvUnlockUpdate();
}

// ---- locking ----

void levelSelector::lockBeyond(const std::vector<Ref<Button>>& buttons, int maxLevel) {
    for (std::size_t j = 0; j < buttons.size(); ++j) {
        // With maxLevel 3, levels 1 and 2 are marked won, level 3 stays open and level 4 onwards
        // is locked. With maxLevel 0, level 1 still stays open and nothing is marked won.
        const int level = static_cast<int>(j) + 1;
        if (j > 0 && level > maxLevel) hud::setInteractable(buttons[j], false);
        markWon(buttons[j], level < maxLevel);
    }
}

// A won level (the season's progress is past it) shows its button's "Won" mark.
void levelSelector::markWon(const Ref<Button>& button, bool won) {
    const Button* b = button.get();
    // A null button or one without a "Won" child is passed over.
    if (Transform* mark = b ? b->transform().Find("Won") : nullptr) mark->gameObject().SetActive(won);
}

void levelSelector::CurrentSeasonLevUpdateUnlock() { lockBeyond(levelButtons, player_stats::jan_22_maxLevel); }

// Entry 0 is October 2021, entry 1 December 2021; later entries stay open.
void levelSelector::allSeasonsLvUnlockUpdate() {
    const int progress[] = {player_stats::oct_21_maxLevel, player_stats::dec_21_maxLevel};
    // The smaller count bounds both arrays: with one season in the scene, progress[1] is not used.
    const std::size_t seasons = std::min(PermaLevelsParams.size(), std::size(progress));
    for (std::size_t i = 0; i < seasons; ++i) lockBeyond(PermaLevelsParams[i].LevelsButton, progress[i]);
}

// ---- loading ----

void levelSelector::loadLev(int buildIndex) { StartCoroutine(loadLevs(buildIndex)); }

void levelSelector::loadTut(const std::string& sceneName) { StartCoroutine(IEloadTut(sceneName)); }

Routine levelSelector::loadLevs(int buildIndex) {
    co_await LoadingBar::follow(SceneManager::LoadSceneAsync(buildIndex), LoadingUI, progressBar, refreshRate);
}

// The name is taken by value so the coroutine frame owns it; a reference could dangle, as
// tourn_selection passes a temporary string.
Routine levelSelector::IEloadTut(std::string sceneName) {
    co_await LoadingBar::follow(SceneManager::LoadSceneAsync(sceneName), LoadingUI, progressBar, refreshRate);
}

// ---- champion's gambit ----

void levelSelector::championGambitClicked() {
    std::string message = hud::fill(confirmationText, infLevCost);
    const std::string prize = "{1}";
    // confirmationText must keep its {1}: without it find returns npos and replace throws.
    message.replace(message.find(prize), prize.size(), std::to_string(intLevRew));
    hud::setText(textForConfirmation, message);
    hud::show(ConfirmationUI, true);
}

// A failed save would leave the fee charged in memory only, with no level to
// show for it, so the fee goes back and the player is told.
void levelSelector::infLevSelector(const std::string& sceneName) {
    if (player_stats::Cupcakes < infLevCost) {
        hud::setText(TextplaceHolder, errorMsg);
        hud::show(errorUI, true);
        return;
    }
    // The fee comes off before the save so that the saved balance already includes it. Widening to
    // 64 bits before the minus sign keeps the negation from overflowing.
    player_stats::Cupcakes = Mathf::AddClamped(player_stats::Cupcakes, -std::int64_t(infLevCost));
    if (!Ssystem::saveLocally()) {
        player_stats::Cupcakes = Mathf::AddClamped(player_stats::Cupcakes, infLevCost);
        Log::error("The champion's gambit fee was not charged: the local save failed");
        hud::setText(TextplaceHolder, saveFailedText);
        hud::show(errorUI, true);
        return;
    }
    loadTut(sceneName);
}

// ---- tournament and co-op ----

std::string levelSelector::tournamentScene(int draw) {
    return "tournament_" + std::to_string(std::min(draw + 1, tournamentCount));
}

void levelSelector::tourn_selection() { loadTut(tournamentScene(Random::Range(0, tournamentCount + 1))); }

void levelSelector::coop_multi_selection() { loadTut(std::string(coopSceneName)); }

}  // namespace tw
