/*
 * Polls the control on each Update and calls SetActive only when the badge's state differs; an
 * empty reference changes nothing.
 */
#include "platform/ui/LockedBadge.h"

namespace tw {

void LockedBadge::Update() {
    GameObject* shown = badge.get();
    const Selectable* c = control.get();
    if (!shown || !c) return;
    const bool locked = !c->IsInteractable();
    if (shown->activeSelf() != locked) shown->SetActive(locked);
}

}  // namespace tw
