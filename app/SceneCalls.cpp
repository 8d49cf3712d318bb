/*
 * Finds behaviours by type name among the current engine's objects and drives them through the
 * registry's method table, with call() built on find() and click() on shown().
 */
#include "app/SceneCalls.h"

#include "platform/engine/Engine.h"
#include "platform/object/BehaviourRegistry.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"

namespace tw {

Behaviour* SceneCalls::find(std::string_view typeName) {
    for (GameObject* o : Engine::current().objects()) {
        // Prototypes and objects on their way out are passed over, so neither can be the target of
        // a call.
        if (o->isPrototype() || o->isBeingDestroyed()) continue;
        for (const auto& b : o->behaviours())
            if (b->behaviourType().name() == typeName) return b.get();
    }
    return nullptr;
}

bool SceneCalls::call(std::string_view typeName, std::string_view method, const MethodArg& arg) const {
    Behaviour* target = find(typeName);
    // A miss at one step leaves the next pointer null, so the single test of info covers every
    // lookup.
    const BehaviourEntry* entry = target ? registry_.findType(target->behaviourType()) : nullptr;
    const MethodInfo* info = entry ? entry->methods.find(method) : nullptr;
    if (!info) return false;
    const std::optional<MethodArg> fitted = convertArg(arg, info->arg);
    if (!fitted) return false;
    info->call(*target, *fitted);
    return true;
}

bool SceneCalls::shown(GameObject* object) { return object && object->activeInHierarchy(); }

bool SceneCalls::click(GameObject* object) {
    Button* button = shown(object) ? object->GetComponent<Button>() : nullptr;
    if (!button || !button->IsInteractable()) return false;
    button->onClick.Invoke();
    return true;
}

}  // namespace tw
