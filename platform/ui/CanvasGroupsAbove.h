#pragma once
// The canvas groups on a transform and on its parents, as a walk up the
// parents with GetComponent<CanvasGroup> on each would find them. The walk
// is made once and kept: its answer stays while the parents are the same
// transforms and no canvas group was made or removed anywhere since
// (CanvasGroup::changes()). The groups' own flags are read at every ask.
// Controls ask whether they can be used every frame (a locked badge does),
// and a GetComponent on every parent would cost more than the rest.

#include <cstdint>
#include <vector>

namespace tw {

class CanvasGroup;
class Transform;

class CanvasGroupsAbove {
public:
    CanvasGroupsAbove() = default;
    // A copy (kept by a copied control) walks its own parents.
    CanvasGroupsAbove(const CanvasGroupsAbove&) {}
    CanvasGroupsAbove& operator=(const CanvasGroupsAbove&) {
        walked_ = false;
        return *this;
    }

    // Whether an enabled group on `from` or above it forbids interaction: the
    // nearest enabled groups up to the first that ignores its parent groups.
    bool forbid(const Transform& from);

private:
    struct Level {
        const Transform* transform;
        const CanvasGroup* group;  // the object's first canvas group, or nullptr
    };
    bool kept(const Transform& from) const;
    void walk(const Transform& from);

    std::vector<Level> levels_;  // `from` first, then its parents up to the root
    std::uint64_t groupChanges_ = 0;
    bool walked_ = false;
};

}  // namespace tw
