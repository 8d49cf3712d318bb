/*
 * Splits a slash-separated path into interned names once, so that each later lookup walks down the
 * children comparing addresses instead of texts.
 */
#include "app/NamePath.h"

#include "platform/object/GameObject.h"

namespace tw {

NamePath::NamePath(std::string_view path) {
    while (!path.empty()) {
        // Without a slash, find gives npos: substr takes the whole rest, and the emptied path ends
        // the loop.
        const auto slash = path.find('/');
        steps_.emplace_back(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
}

Transform* NamePath::below(GameObject* root) const {
    if (!root || steps_.empty()) return nullptr;
    Transform* at = &root->transform();
    for (const ObjectName& step : steps_) {
        const std::string& name = step.str();
        Transform* next = nullptr;
        for (Transform* child : at->children())
            if (&child->gameObject().name() == &name) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

}  // namespace tw
