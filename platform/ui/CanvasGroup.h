#pragma once
// Fades and gates a UI subtree: alpha multiplies into every element below;
// a non-interactable group makes the controls below non-interactable; a group
// that does not block raycasts lets the pointer pass through its subtree.

#include "platform/object/Behaviour.h"

namespace tw {

class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    template <class V>
    void fields(V& v) {
        v("alpha", alpha);
        v("interactable", interactable);
        v("blocksRaycasts", blocksRaycasts);
        v("ignoreParentGroups", ignoreParentGroups);
    }
};

}  // namespace tw
