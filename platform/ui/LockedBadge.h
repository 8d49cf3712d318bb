#pragma once
// A lock on a control: shows its badge (laid out in the scene: a lock icon
// and a one-line reason, say) while the control cannot be used, and hides it
// once it can, so a locked control never looks clickable.

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Selectable.h"

namespace tw {

class LockedBadge : public Behaviour {
public:
    Ref<Selectable> control;
    Ref<GameObject> badge;

    template <class V>
    void fields(V& v) {
        v("control", control);
        v("badge", badge);
    }

    void Update();
};

}  // namespace tw
