#include "platform/ui/CanvasGroupsAbove.h"

#include "platform/object/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace tw {

bool CanvasGroupsAbove::forbid(const Transform& from) {
    if (!kept(from)) walk(from);
    for (const Level& level : levels_) {
        const CanvasGroup* g = level.group;
        if (!g || !g->enabled()) continue;
        if (!g->interactable) return true;
        if (g->ignoreParentGroups) break;
    }
    return false;
}

// A group found on a parent is still there: removing it would have counted
// as a change. A transform at a kept address is the same object or one made
// in its place, whose own groups would have counted as well.
bool CanvasGroupsAbove::kept(const Transform& from) const {
    if (!walked_ || groupChanges_ != CanvasGroup::changes()) return false;
    const Transform* t = &from;
    for (const Level& level : levels_) {
        if (t != level.transform) return false;
        t = t->parent();
    }
    return t == nullptr;
}

void CanvasGroupsAbove::walk(const Transform& from) {
    levels_.clear();
    for (const Transform* t = &from; t; t = t->parent())
        levels_.push_back({t, t->gameObject().GetComponent<CanvasGroup>()});
    groupChanges_ = CanvasGroup::changes();
    walked_ = true;
}

}  // namespace tw
