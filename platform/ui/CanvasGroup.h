#pragma once
// Fades and gates a UI subtree: alpha multiplies into every element below;
// a non-interactable group makes the controls below non-interactable; a group
// that does not block raycasts lets the pointer pass through its subtree.

#include "platform/object/Behaviour.h"

#include <cstdint>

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

    // A count that grows whenever a canvas group is made (a copy too) or
    // removed: while it stays, the groups found on an object are its groups.
    static std::uint64_t changes() { return changes_; }

private:
    struct Census {
        Census() { ++changes_; }
        Census(const Census&) { ++changes_; }
        Census& operator=(const Census&) { return *this; }
        ~Census() { ++changes_; }
    };
    Census census_;
    static inline std::uint64_t changes_ = 0;
};

}  // namespace tw
