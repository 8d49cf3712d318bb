/*
 * Carries a player's choice from the palette or a tower to its effect on the purse and the scene.
 * A chosen kind waits in turretToBuild until a spot is pressed, while a pressed tower opens the
 * panel from which it is upgraded or sold. Each purchase passes its checks before money is taken,
 * and spending and refunds are recorded in LevelTally. The concrete manager supplies texts and
 * hooks through self().
 */
#include "towers/BuildFlow.h"

#include "core/GameSound.h"
#include "core/LevelTally.h"
#include "core/player_stats.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/math/Mathf.h"
#include "platform/object/Object.h"
#include "platform/render/Camera.h"
#include "platform/system/Log.h"
#include "platform/system/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/PointerEvent.h"
#include "towers/Effects.h"
#include "core/LevelEnd.h"
#include "platform/ui/Hud.h"
#include "towers/BuildPreview.h"
#include "towers/TowerFacts.h"
#include "towers/TowerKinds.h"
#include "towers/buildManager.h"
#include "towers/buildManager1.h"
#include "towers/nodes.h"
#include "towers/turrete.h"

#include <cmath>

namespace tw {

namespace {

// The bought upgrade a spray tower's restriction names; any other text needs nothing.
bool upgradeBought(const std::string& restriction) {
    if (restriction == "spraylv2") return player_stats::spraylv2;
    if (restriction == "spraylv3") return player_stats::spraylv3;
    return true;
}

}  // namespace

// The first manager registers itself and starts with its panels hidden. While it is registered,
// another one is refused and leaves the panels alone.
template <class Self>
void BuildFlow<Self>::Awake() {
    if (Self::instance) {
        self().refuseRegistration();
        return;
    }
    Self::instance = Ref<Self>(&self());
    Hide_sell_ui();
    hideMessage();
    self().hideUnlockPanel();
}

template <class Self>
void BuildFlow<Self>::Start() {
    // Disabling the behaviour stops Update, which would otherwise hide the preview, so the preview
    // is hidden here first. SelectNextTower also checks enabled() to stay quiet after the end.
    StartCoroutine(untilLevelEnds([this] {
        BuildPreview::hide();
        turretToBuild.reset();
        selectedNode.reset();
        selectedTurret.reset();
        setEnabled(false);
    }));
}

template <class Self>
bool BuildFlow<Self>::hasMoney() const {
    return turretToBuild && player_stats::Money >= turretToBuild->cost;
}

// The open tower panel keeps the tower's record up to date while it fights;
// the build preview follows the pointer.
template <class Self>
void BuildFlow<Self>::Update() {
    // _turrete keeps its value when the panel closes, so the selection and the panel's visibility
    // are tested as well.
    if (selectedTurret && UI_selling && UI_selling->activeSelf() && _turrete &&
        shownRecord_ != std::pair{_turrete->kills, _turrete->damageDone})
        update_stats();
    const GameObject* over = Engine::current().input().hovered();
    const nodes* spot = over ? over->GetComponent<nodes>() : nullptr;
    if (spot && turretToBuild && !spot->isLocked && spot->isEmpty())
        BuildPreview::show(spot->GetBuildPosition(), *turretToBuild);
    else
        BuildPreview::hide();
}

template <class Self>
void BuildFlow<Self>::SelectTurretToBuild(const TurretBlueprint& blueprint) {
    // Must come before selectedTurret is cleared, because the range is switched off through that
    // reference.
    hideSelectedRange();
    selectedNode.reset();
    selectedTurret.reset();
    turretToBuild = blueprint;
    hideMessage();
    Hide_sell_ui();
    self().hideUnlockPanel();
}

// Needs a chosen kind, since turretToBuild is read without a test. With 3 sprayers allowed, the
// third can be built while the count is 2, and a fourth is refused at 3.
template <class Self>
bool BuildFlow<Self>::sprayLimitReached() const {
    return buildLimited(turretToBuild->turret_type) && player_stats::builtsprays >= player_stats::allowedSprayersToBuild;
}

// Checks the limit, the purse and the template in that order and takes the money only afterwards,
// so a refused build costs nothing. The spot must be unlocked and empty, as neither is tested
// here.
template <class Self>
void BuildFlow<Self>::BuildTurretOn(nodes& spot) {
    if (!turretToBuild) return;
    // Reaching the limit drops the chosen kind, whereas a lack of money below keeps it, so the
    // player can try again once there is enough.
    if (sprayLimitReached()) {
        showMessage(BuildTexts::sprayLimit);
        Hide_sell_ui();
        turretToBuild.reset();
        selectedNode.reset();
        selectedTurret.reset();
        return;
    }
    // A copy, so the steps below keep their values even if a called hook changes the selection.
    const TurretBlueprint chosen = *turretToBuild;
    // A reference, so the check and the payment act on the same purse.
    int& purse = chosen.cost_is_cupcake ? player_stats::Cupcakes : player_stats::Money;
    if (purse < chosen.cost) {
        showMessage(chosen.cost_is_cupcake ? self().not_enough_cupcakes_bld : self().not_enough_money);
        return;
    }
    if (!chosen.towerTemplate) {
        Log::error("build manager: the palette entry '" + chosen.turret_type + "' has no tower template");
        return;
    }
    purse -= chosen.cost;
    LevelTally::spend(purse, chosen.cost);
    const Vec3 at = spot.GetBuildPosition();
    GameObject* built = Object::Instantiate(chosen.towerTemplate, at, Quaternion::identity());
    // The spot is filled before afterBuild runs, so the hook already finds the new tower there.
    // The hook must accept a null tower, which it gets when the built object has no turrete.
    spot.turret = Ref<GameObject>(built);
    spawnEffect(build_fx, at, Quaternion::identity(), destroy_fx_time);
    GameSound::play(GameSound::build);
    self().afterBuild(spot, built ? built->GetComponent<turrete>() : nullptr);
    // Only limited kinds count towards the limit. The chosen kind stays set, so the next free spot
    // can take another tower of it.
    if (buildLimited(chosen.turret_type)) ++player_stats::builtsprays;
}

template <class Self>
void BuildFlow<Self>::SelectNode(nodes& spot) {
    hideSelectedRange();
    turretToBuild.reset();
    selectedNode = Ref<nodes>(spot);
    selectedTurret.reset();
    showMessage(self().cant_build_here_error_msg);
    Hide_sell_ui();
    self().hideUnlockPanel();
}

template <class Self>
void BuildFlow<Self>::SelectTurret(turrete& tower) {
    // Only a different tower loses its range indicator; pressing the selected tower again leaves
    // its own on.
    if (selectedTurret && selectedTurret.get() != &tower) selectedTurret->disselect_turret();
    turretToBuild.reset();
    selectedNode.reset();
    selectedTurret = Ref<turrete>(tower);
    hideMessage();
    self().hideUnlockPanel();
    // Set before the panel is filled, because all the update methods read the tower from here.
    _turrete = Ref<turrete>(tower);
    update_sell_ui();
    Show_sell_upg_ui();
}

// The first of two gates: a tower already leaving is ignored, and a limited kind needs the bought
// upgrade that its restriction names. The price and the successor are checked in
// towerBuildChecks().
template <class Self>
void BuildFlow<Self>::UpgradTower() {
    turrete* tower = selectedTurret.get();
    if (!tower || tower->leaving()) return;
    if (buildLimited(tower->tur_type) && !upgradeBought(tower->restriction_before_upg)) {
        refuseUpgrade(BuildTexts::mustPurchaseUpgrade);
        return;
    }
    towerBuildChecks();
}

template <class Self>
void BuildFlow<Self>::towerBuildChecks() {
    turrete* tower = selectedTurret.get();
    if (!tower) return;
    // A tower without a successor template cannot be upgraded, whatever its flag says.
    if (!tower->isUpgradable || !tower->nextTowerForUpg) {
        refuseUpgrade(self().tower_cant_be_upg);
        return;
    }
    int& purse = tower->payWithCupcakes ? player_stats::Cupcakes : player_stats::Money;
    if (purse < tower->upg_cost) {
        refuseUpgrade(tower->payWithCupcakes ? self().not_enough_cupcakes_upg : self().not_enough_money_msg);
        return;
    }
    // The cost is widened to 64 bits before it is negated, so the negation cannot overflow. With
    // 250 coins and a cost of 120, 130 remain.
    purse = Mathf::AddClamped(purse, -std::int64_t(tower->upg_cost));
    LevelTally::spend(purse, tower->upg_cost);
    GameSound::play(GameSound::upgrade);
    tower->self_upg();
    selectedTurret.reset();
    Hide_sell_ui();
}

// Replaces the panel with the message: the range is hidden while the tower is still selected, then
// the selection ends.
template <class Self>
void BuildFlow<Self>::refuseUpgrade(const std::string& message) {
    showMessage(message);
    hideSelectedRange();
    selectedTurret.reset();
    Hide_sell_ui();
}

// Pays back half the price, rounded down: a tower priced 75 returns 37. A tower already leaving
// pays nothing, so a repeated press cannot pay twice, but the panel still closes.
template <class Self>
void BuildFlow<Self>::sell_selected_tower() {
    turrete* tower = selectedTurret.get();
    if (!tower) return;
    if (!tower->leaving()) {
        self().beforeSale(*tower);
        const int before = player_stats::Money;
        player_stats::Money = Mathf::AddClamped(player_stats::Money, tower->tur_price / 2);
        // Records what the purse really gained, which is less than half the price if the addition
        // was clamped.
        LevelTally::refunded += player_stats::Money - before;
        // The title and record are read before self_sell(), while the tower is still in play.
        LevelTally::sold.push_back({TowerFacts::title(*tower), tower->kills, tower->damageDone});
        GameSound::play(GameSound::sell);
        tower->self_sell();
    }
    selectedTurret.reset();
    Hide_sell_ui();
}

template <class Self>
void BuildFlow<Self>::Disselect_turr() {
    hideSelectedRange();
    hideMessage();
    self().hideUnlockPanel();
    Hide_sell_ui();
    turretToBuild.reset();
    selectedNode.reset();
    selectedTurret.reset();
}

template <class Self>
void BuildFlow<Self>::SelectNextTower() {
    if (!enabled()) return;  // the level has ended: no tower panel over the end-of-level panel
    turrete* first = nullptr;
    // Starts true when nothing is selected, so the first tower is taken. With towers A, B and C
    // and B selected, the loop passes B and presses C; with C selected it runs out and goes round
    // to A. A lone selected tower is left as it is.
    bool passedSelected = !selectedTurret;
    for (turrete* tower : turrete::playersInPlay()) {
        if (passedSelected) {
            tower->OnPointerDown(PointerEvent{});
            return;
        }
        if (!first) first = tower;
        passedSelected = tower == selectedTurret.get();
    }
    if (first && first != selectedTurret.get()) first->OnPointerDown(PointerEvent{});
}

template <class Self>
void BuildFlow<Self>::Show_sell_upg_ui() {
    GameSound::play(GameSound::panelOpen);
    hud::show(UI_selling, true);
}

template <class Self>
void BuildFlow<Self>::Hide_sell_ui() {
    hud::show(UI_selling, false);
}

template <class Self>
void BuildFlow<Self>::update_sell_ui() {
    update_description();
    update_stats();
    dock_panel();
    update_sell_price();
    update_upg_cost();
}

template <class Self>
void BuildFlow<Self>::update_description() {
    if (!_turrete) return;
    // A kind without a description leaves the text unchanged.
    if (const std::string* description = descriptionFor(_turrete->tur_type))
        hud::setText(Tower_Desc_text, *description);
}

template <class Self>
void BuildFlow<Self>::update_stats() {
    if (!_turrete) return;
    // Stores the same values that Update compares, so the texts are not rewritten until a kill or
    // damage changes them.
    shownRecord_ = {_turrete->kills, _turrete->damageDone};
    hud::setText(Tower_Title_text, TowerFacts::title(*_turrete));
    hud::setText(Tower_Stats_text, TowerFacts::linesFor(*_turrete));
}

template <class Self>
void BuildFlow<Self>::dock_panel() {
    const Camera* camera = Camera::main();
    RectTransform* rect = UI_selling ? UI_selling->GetComponent<RectTransform>() : nullptr;
    if (!_turrete || !camera || !rect) return;
    const float x = camera->WorldToScreenPoint(_turrete->transform().position()).x;
    const bool left = TowerFacts::dockSide(x, static_cast<float>(Screen::width())) == TowerFacts::Dock::left;
    const float edge = left ? 0.0f : 1.0f;
    // Equal anchors pin the panel to one edge without stretching it. The offset's sign then points
    // into the screen: -180 at the right edge becomes 180 at the left. Taking the absolute value
    // first means docking twice on one side changes nothing.
    rect->anchorMin.x = rect->anchorMax.x = edge;
    rect->anchoredPosition.x = (left ? 1.0f : -1.0f) * std::abs(rect->anchoredPosition.x);
}

template <class Self>
void BuildFlow<Self>::update_sell_price() {
    // Must use the same halving as sell_selected_tower(), or the panel would promise a different
    // sum.
    if (_turrete) hud::setText(sell_price_UI, BuildTexts::sellFor + std::to_string(_turrete->tur_price / 2));
}

template <class Self>
void BuildFlow<Self>::update_upg_cost() {
    if (_turrete) hud::setText(upg_cost_UI, BuildTexts::upgradeFor + std::to_string(_turrete->upg_cost));
}

// The kind's table row names a text field, and the manager's descriptions() offers its fields to
// the visitor by name. The result points into the manager's own string, or is null for an unknown
// kind or field.
template <class Self>
const std::string* BuildFlow<Self>::descriptionFor(const std::string& kind) {
    const TowerKind* row = findTowerKind(kind);
    if (!row) return nullptr;
    const std::string* found = nullptr;
    auto visit = [&](std::string_view field, std::string& text) {
        if (field == row->description) found = &text;
    };
    self().descriptions(visit);
    return found;
}

template <class Self>
void BuildFlow<Self>::showMessage(const std::string& message) {
    hud::setText(Text_field_error_ui, message);
    hud::show(cant_build_UI, true);
}

template <class Self>
void BuildFlow<Self>::hideMessage() {
    hud::show(cant_build_UI, false);
}

template <class Self>
void BuildFlow<Self>::hideSelectedRange() {
    if (turrete* tower = selectedTurret.get()) tower->disselect_turret();
}

// The member bodies are in this source file, so each manager type needs its own instantiation
// here, or its calls will not link.
template class BuildFlow<buildManager>;
template class BuildFlow<buildManager1>;

}  // namespace tw
