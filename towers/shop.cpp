/*
 * Prepares the tower palette at level start and passes the player's choice to the build manager.
 * Start writes the prices, opens earned entries and then disables the buttons of entries still
 * inactive; the last two steps depend on that order. The choice itself is kept in the manager, and
 * Update reads it back to place the selection marks.
 */
#include "towers/shop.h"

#include "core/player_stats.h"
#include "platform/system/Log.h"
#include "platform/ui/Hud.h"
#include "towers/buildManager.h"

#include <algorithm>

namespace tw {

void shop::Start() {
    buildManager = tw::buildManager::instance;
    // A wrong length is only logged; the loops below are bounded by the actual sizes.
    if (turretes.size() != paletteSize)
        Log::error("shop on '" + gameObject().name() + "': turretes has " + std::to_string(turretes.size()) +
                   " entries, expected " + std::to_string(paletteSize));
    const std::size_t priced = std::min(turretes.size(), turrete_n_UI_text.size());
    for (std::size_t i = 0; i < priced; ++i) hud::setText(turrete_n_UI_text[i], std::to_string(turretes[i].cost));
    for (const TowerKind& kind : towerKinds) {
        // Table rows are in tower_type order, not palette order: "tapflu" is row 4 but palette
        // entry 5.
        const auto index = static_cast<std::size_t>(kind.paletteIndex);
        // Entries are only switched on here, so an open kind keeps the flag the scene gave it.
        if (kind.unlock != TowerUnlock::open && unlocked(kind.unlock) && index < turretes.size())
            turretes[index].isActive = true;
    }
    const std::size_t buttons = std::min(turretes.size(), shop_buttons.size());
    for (std::size_t i = 0; i < buttons; ++i)
        if (Button* button = shop_buttons[i].get(); button && !turretes[i].isActive) button->interactable = false;
    writeLockReasons();
}

void shop::writeLockReasons() {
    for (const TowerKind& kind : towerKinds) {
        const auto index = static_cast<std::size_t>(kind.paletteIndex);
        if (index < lockReasons.size()) hud::setText(lockReasons[index], std::string(lockedReason(kind.unlock)));
    }
}

void shop::Update() {
    const tw::buildManager* manager = buildManager.get();
    // Null when no kind is chosen, which turns the marks off.
    const std::string* chosen = manager && manager->turretToBuild ? &manager->turretToBuild->turret_type : nullptr;
    for (std::size_t i = 0; i < selectedMarks.size() && i < turretes.size(); ++i) {
        GameObject* mark = selectedMarks[i].get();
        const bool selected = chosen && *chosen == turretes[i].turret_type;
        // Written only on a change, so an unchanged choice causes no SetActive calls.
        if (mark && mark->activeSelf() != selected) mark->SetActive(selected);
    }
}

bool shop::unlocked(TowerUnlock unlock) {
    switch (unlock) {
        case TowerUnlock::open: return true;
        case TowerUnlock::boughtSpray: return player_stats::unlockedspray;
        case TowerUnlock::decemberChallenges: return player_stats::finishedMonthlyChallengesdec;
    }
    // Reached only by a value outside the enum, which counts as locked.
    return false;
}

void shop::select(std::string_view kind) {
    // `kind` must name a towerKinds row, because findTowerKind returns null for an unknown name
    // and the result is dereferenced. For example, "poison" gives entry 4.
    const auto index = static_cast<std::size_t>(findTowerKind(kind)->paletteIndex);
    if (index < turretes.size() && buildManager) buildManager->SelectTurretToBuild(turretes[index]);
}

void shop::SelectStandardTurret() { select("slipper"); }
void shop::SelectBootlauncher() { select("boot"); }
void shop::SelectmagGlass() { select("mag"); }
void shop::SelectBellowTurret() { select("flu"); }
void shop::Selectbug_spray_Turret() { select("poison"); }
void shop::Select_tapflu_Turret() { select("tapflu"); }

}  // namespace tw
