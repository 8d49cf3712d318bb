/*
 * Copies a tree in two passes inside one batch: copyTree builds the objects and records a pair of
 * handles for each, then the references are remapped through those pairs. The hooks wait for the
 * end of the batch, so they find references and placement already set.
 */
#include "platform/engine/Cloner.h"

#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/system/Log.h"

#include <algorithm>

namespace tw {

GameObject* Cloner::instantiate(const GameObject& original, const Vec3* position, const Quaternion* rotation,
                                Transform* parent) {
    engine_.beginBatch();
    // The map borrows the kept buffer (a nested copy, made by a hook at the
    // end of the batch, finds it returned).
    BehaviourType::HandleMap map;
    map.swap(map_);
    GameObject* copy = copyTree(original, parent, map);
    // By the original's index, then generation: (2,1), (2,5), (7,0).
    std::sort(map.begin(), map.end(), [](const auto& a, const auto& b) {
        return a.first.index != b.first.index ? a.first.index < b.first.index
                                              : a.first.generation < b.first.generation;
    });
    // Needs the full map, since a reference may point to something copied later than its holder.
    copy->forEachInSubtree([&](GameObject& go) {
        for (auto& b : go.behaviours())
            if (auto remap = b->behaviourType().remapRefs) remap(*b, map);
    });
    if (position) copy->transform().setPosition(*position);
    if (rotation) copy->transform().setRotation(*rotation);
    // Clearing keeps the capacity, so the buffer goes back empty but grown.
    map.clear();
    map_.swap(map);
    engine_.endBatch();
    return copy;
}

GameObject* Cloner::copyTree(const GameObject& original, Transform* parent, BehaviourType::HandleMap& map) {
    GameObject* copy = engine_.createObject(original.name(), parent);
    copy->copyStateOf(original);
    map.emplace_back(original.handle(), copy->handle());
    for (const auto& b : original.behaviours()) {
        const BehaviourType& type = b->behaviourType();
        if (!type.clone) {
            Log::error(type.name() + " on '" + original.name() + "' cannot be copied; left out of the copy");
            continue;
        }
        // A behaviour that attach turns down gets no pair in the map.
        if (Behaviour* cloned = engine_.attach(*copy, type.clone(*b))) map.emplace_back(b->handle(), cloned->handle());
    }
    for (const Transform* child : original.transform().children())
        copyTree(child->gameObject(), &copy->transform(), map);
    return copy;
}

}  // namespace tw
