#include "level/ButtonMMQ.h"

#include "platform/ui/Hud.h"

namespace tw {

void ButtonMMQ::OnPointerUp(const PointerEvent& event) {
    if (event.isOver(gameObject())) hud::show(myUIToActivate, true);
}

}  // namespace tw
