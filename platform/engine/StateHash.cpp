/*
 * Feeds every non-prototype object, followed by its behaviours, into one running FieldHasher, so
 * the order of both affects the result.
 */
#include "platform/engine/StateHash.h"

#include "platform/fields/FieldHasher.h"
#include "platform/object/GameObject.h"

namespace tw {

std::uint64_t StateHash::of(std::span<GameObject* const> objects) {
    FieldHasher h;
    for (const GameObject* go : objects) {
        if (go->isPrototype()) continue;
        const Transform& t = go->transform();
        h.add(go->name());
        h.add(go->tag());
        h.add(go->layer());
        h.add(go->activeSelf());
        // The parent goes in as its creation sequence number, because an address could differ
        // between runs; a root object contributes 0.
        h.addWord(t.parent() ? t.parent()->gameObject().sequence() : 0);
        h.add(t.localPosition());
        h.add(t.localRotation());
        h.add(t.localScale());
        for (const auto& b : go->behaviours()) {
            const BehaviourType& type = b->behaviourType();
            h.add(type.name());
            h.add(b->enabled());
            if (type.hashFields) type.hashFields(*b, h);
        }
    }
    return h.value();
}

}  // namespace tw
