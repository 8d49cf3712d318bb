#include "level/buttonMimic.h"

namespace tw {

void buttonMimic::OnPointerUp(const PointerEvent&) { Destroy(targetForDeletion.get()); }

}  // namespace tw
