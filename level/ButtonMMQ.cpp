#include "level/ButtonMMQ.h"

#include "core/GameSound.h"
#include "level/hud.h"

namespace tw {

void ButtonMMQ::OnPointerUp(const PointerEvent& event) {
    if (!event.isOver(gameObject())) return;
    GameSound::play(GameSound::panelOpen);
    hud::show(myUIToActivate, true);
}

}  // namespace tw
