#include "level/ButtonMMQ.h"

#include "level/hud.h"

namespace tw {

void ButtonMMQ::OnPointerUp(const PointerEvent&) { hud::show(myUIToActivate, true); }

}  // namespace tw
