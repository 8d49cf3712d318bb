/*
 * Destroys the target, but only when the pointer is released over this object.
 */
#include "level/buttonMimic.h"

namespace tw {

void buttonMimic::OnPointerUp(const PointerEvent& event) {
    if (event.isOver(gameObject())) Destroy(targetForDeletion.get());
}

}  // namespace tw
