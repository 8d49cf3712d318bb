#include "level/ButtonMMQ.h"

#include "level/hud.h"

namespace tw {

void ButtonMMQ::OnPointerUp(const PointerEvent& event) {
    if (event.isOver(gameObject())) hud::show(myUIToActivate, true);
}

}  // namespace tw
