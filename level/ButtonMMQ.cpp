/*
 * Opens a panel with a sound, unless the pointer is released away from the button.
 */
#include "level/ButtonMMQ.h"

#include "core/GameSound.h"
#include "platform/ui/Hud.h"

namespace tw {

void ButtonMMQ::OnPointerUp(const PointerEvent& event) {
    if (!event.isOver(gameObject())) return;
    GameSound::play(GameSound::panelOpen);
    hud::show(myUIToActivate, true);
}

}  // namespace tw
