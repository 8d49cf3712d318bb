/*
 * Carries the paid unlocking of a spot and the bookkeeping around building and selling. UnlockNode
 * selects a spot, works out its price and opens the question panel; unlockTheSpot later charges
 * that price. Between the two calls the offer lives in selectedNode, unlockCost and
 * unlockCurrency.
 */
#include "towers/buildManager.h"

#include "core/LevelTally.h"
#include "core/player_stats.h"
#include "platform/ui/Hud.h"
#include "towers/nodes.h"
#include "towers/turrete.h"

namespace tw {

namespace {

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement containing `from` is not
    // replaced again. `from` must not be empty, since an empty string is found everywhere.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

void buildManager::resetToDefaults() {
    instance.reset();
    slipperD_1 = BuildTexts::slipperD_1;
    bootD_1 = BuildTexts::bootD_1;
    magD_1 = BuildTexts::magD_1;
    fluD_1 = BuildTexts::fluD_1;
    tapfluD_1 = BuildTexts::tapfluD_1;
    poisonD_1 = BuildTexts::poisonD_1;
    not_enough_money = BuildTexts::not_enough_money;
    cant_build_here_error_msg = BuildTexts::cant_build_here_error_msg;
    not_enough_money_msg = BuildTexts::not_enough_money_msg;
    tower_cant_be_upg = BuildTexts::tower_cant_be_upg;
    not_enough_cupcakes_upg = BuildTexts::not_enough_cupcakes_upg;
    not_enough_cupcakes_bld = BuildTexts::not_enough_cupcakes_bld;
}

bool buildManager::isMultiPlayer() const {
    const towerLevelRelay* level = GM.get();
    return level && level->multiPlayer();
}

void buildManager::hideUnlockPanel() {
    hud::show(unlockUI, false);
}

void buildManager::afterBuild(nodes& spot, turrete* tower) {
    Nturret = Ref<turrete>(tower);
    if (tower) tower->turNode = Ref<nodes>(spot);
    // isMultiPlayer is true only with GM set, which makes the dereference valid.
    if (isMultiPlayer()) GM->tellTovikPlayerBuilt(Ref<nodes>(spot));
}

void buildManager::beforeSale(turrete& tower) {
    if (isMultiPlayer() && tower.Turowner == "player") GM->tellTovikPlayersold();
}

void buildManager::disSelectTToBuild() {
    turretToBuild.reset();
}

void buildManager::UnlockNode(nodes& spot) {
    // Must come before the question is put together, which shows the cost and currency set here.
    updateUnlockCost();
    hideSelectedRange();
    turretToBuild.reset();
    selectedNode = Ref<nodes>(spot);
    selectedTurret.reset();
    Hide_sell_ui();
    hideMessage();
    const std::string question = replaceAll(BuildTexts::unlockQuestion, "{0}", std::to_string(unlockCost));
    hud::setText(nodeUIText, replaceAll(question, "{1}", unlockCurrency));
    hud::show(unlockUI, true);
}

void buildManager::updateUnlockCost() {
    const bool coins = unlockCount < unlockTogglePoint;
    // The coin price grows with each unlock: at a count of 3 and a StableUnlockPrice of 50 it is
    // 150. From unlockTogglePoint on, the price is one cake.
    unlockCost = coins ? unlockCount * StableUnlockPrice : 1;
    unlockCurrency = coins ? BuildTexts::antCoins : BuildTexts::cakes;
    if (Image* icon = coinIndic.get()) icon->sprite = coins ? antCoin : CakeCoin;
}

void buildManager::unlockTheSpot() {
    // The currency text picks the purse, so unlockCurrency has to hold one of these two texts;
    // with another, nothing is charged.
    int* purse = unlockCurrency == BuildTexts::antCoins ? &player_stats::Money
                 : unlockCurrency == BuildTexts::cakes  ? &player_stats::Cupcakes
                                                        : nullptr;
    if (!purse) return;
    nodes* spot = selectedNode.get();
    // Nothing to pay for when the spot went away or was unlocked meanwhile (the ally unlocks spots too).
    if (!spot || !spot->isLocked) {
        hideUnlockPanel();
        return;
    }
    // A purse equal to the price is enough and ends at 0. On a refusal the spot stays locked and
    // the count unchanged.
    if (*purse < unlockCost) {
        hideUnlockPanel();
        showMessage(purse == &player_stats::Money ? BuildTexts::insufficientCoins : BuildTexts::insufficientCakes);
        return;
    }
    *purse -= unlockCost;
    LevelTally::spend(*purse, unlockCost);
    spot->isLocked = false;
    // Counted only after payment, so the next offer is priced from the new count.
    ++unlockCount;
    hideUnlockPanel();
    spot->updateColor();
}

}  // namespace tw
