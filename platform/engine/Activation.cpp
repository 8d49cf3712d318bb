/*
 * Carries a change of an object's own flag or parent down its subtree, marking flags first and
 * running hooks after.
 */
#include "platform/engine/Activation.h"

#include "platform/engine/Lifecycle.h"
#include "platform/object/GameObject.h"

#include <vector>

namespace tw {

void Activation::setActive(GameObject& object, bool active) {
    if (object.markActiveSelf(active)) follow(object);
}

void Activation::follow(GameObject& object) {
    const bool now = object.activeUnderParent();
    // An object switched on under an inactive parent stops here: its state in the hierarchy has
    // not changed.
    if (now == object.activeInHierarchy()) return;
    if (now) activate(object);
    else deactivate(object);
}

// Depth-first in child order, skipping subtrees switched off themselves.
void Activation::activate(GameObject& root) {
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        if (!go->activeSelf()) continue;
        go->markActiveInHierarchy(true);
        if (!go->isPrototype())
            for (auto& b : go->behaviours()) lifecycle_.queue(*b);
        const auto& children = go->transform().children();
        // Pushed last to first so the first child is popped next: with children A and B, A's whole
        // subtree comes before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
    lifecycle_.wakeQueued();
}

// The whole subtree goes inactive before any OnDisable runs.
void Activation::deactivate(GameObject& root) {
    std::vector<Behaviour*> disabled;
    root.forEachInSubtree([&](GameObject& go) {
        if (!go.activeInHierarchy()) return;
        go.markActiveInHierarchy(false);
        for (auto& b : go.behaviours()) {
            b->StopAllCoroutines();
            // Collected now, called after the walk; a behaviour whose OnEnable has not run gets no
            // OnDisable.
            if (b->onEnableRan()) disabled.push_back(b.get());
        }
    });
    for (Behaviour* b : disabled) lifecycle_.disable(*b);
}

}  // namespace tw
