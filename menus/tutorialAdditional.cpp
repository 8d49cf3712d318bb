/*
 * Pairs a pause with a panel; resume undoes both but leaves clicked set, so the panel does not
 * come back on later releases.
 */
#include "menus/tutorialAdditional.h"

#include "platform/ui/Hud.h"

namespace tw {

void tutorialAdditional::Start() { hud::show(AdditionalUI, false); }

void tutorialAdditional::OnPointerUp(const PointerEvent&) {
    if (clicked) return;
    clicked = true;
    if (Gmanager* level = GM.get()) level->ppause();
    hud::show(AdditionalUI, true);
}

void tutorialAdditional::resume() {
    hud::show(AdditionalUI, false);
    if (Gmanager* level = GM.get()) level->unPause();
}

}  // namespace tw
