/*
 * Resolves slash-separated paths against the current engine's objects, matching from an object up
 * to its root. Reading text and pressing both go through find, so an unknown path throws there.
 */
#include "tests/support/SceneLookup.h"

#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <stdexcept>

namespace tw {
namespace {

// Whether `path` names `o`: its own name last, its ancestors' before it.
bool hasPath(const GameObject& o, std::string_view path) {
    const Transform* t = &o.transform();
    while (t) {
        const std::string& name = t->gameObject().name();
        if (!path.ends_with(name)) return false;
        // For "Canvas/HUD/Coins" the rounds leave "Canvas/HUD/", then "Canvas/", then nothing.
        path.remove_suffix(name.size());
        t = t->parent();
        if (t) {
            // A path that runs out below the root fails here, so "Coins" alone does not match a
            // nested object.
            if (!path.ends_with('/')) return false;
            path.remove_suffix(1);
        }
    }
    // Text left over means the path names more ancestors than the object has.
    return path.empty();
}

}  // namespace

GameObject& SceneLookup::find(std::string_view path) {
    for (GameObject* o : Engine::current().objects())
        if (!o->isPrototype() && !o->isBeingDestroyed() && hasPath(*o, path)) return *o;
    throw std::logic_error("no object " + std::string(path));
}

std::string SceneLookup::text(std::string_view path) { return find(path).GetComponent<Text>()->text; }

void SceneLookup::press(std::string_view path) {
    Input::tap(find(path).GetComponent<RectTransform>()->screenRect().center());
}

}  // namespace tw
