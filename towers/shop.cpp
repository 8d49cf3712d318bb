#include "towers/shop.h"

#include "core/player_stats.h"
#include "platform/system/Log.h"
#include "platform/ui/Hud.h"
#include "towers/buildManager.h"

#include <algorithm>

namespace tw {

void shop::Start() {
    buildManager = tw::buildManager::instance;
    if (turretes.size() != paletteSize)
        Log::error("shop on '" + gameObject().name() + "': turretes has " + std::to_string(turretes.size()) +
                   " entries, expected " + std::to_string(paletteSize));
    const std::size_t priced = std::min(turretes.size(), turrete_n_UI_text.size());
    for (std::size_t i = 0; i < priced; ++i) hud::setText(turrete_n_UI_text[i], std::to_string(turretes[i].cost));
    if (player_stats::unlockedspray && turretes.size() > sprayIndex) turretes[sprayIndex].isActive = true;
    if (player_stats::finishedMonthlyChallengesdec && turretes.size() > tapfluIndex)
        turretes[tapfluIndex].isActive = true;
    const std::size_t buttons = std::min(turretes.size(), shop_buttons.size());
    for (std::size_t i = 0; i < buttons; ++i)
        if (Button* button = shop_buttons[i].get(); button && !turretes[i].isActive) button->interactable = false;
}

void shop::select(int index) {
    if (index < static_cast<int>(turretes.size()) && buildManager) buildManager->SelectTurretToBuild(turretes[index]);
}

void shop::SelectStandardTurret() { select(0); }
void shop::SelectBootlauncher() { select(1); }
void shop::SelectmagGlass() { select(2); }
void shop::SelectBellowTurret() { select(3); }
void shop::Selectbug_spray_Turret() { select(sprayIndex); }
void shop::Select_tapflu_Turret() { select(tapfluIndex); }

}  // namespace tw
