#pragma once
// Pressing controls and calling scene methods by name, the way the scene's
// wired buttons do: a behaviour is found by its registered type name in the
// loaded scenes and its button-callable method is called through the
// behaviour table, so a caller needs no header of the type it drives.

#include "platform/fields/MethodArg.h"

#include <string_view>

namespace tw {

class Behaviour;
class BehaviourRegistry;
class GameObject;

class SceneCalls {
public:
    explicit SceneCalls(const BehaviourRegistry& registry) : registry_(registry) {}

    // The first behaviour of the type registered as `typeName` in the loaded
    // scenes, on a shown or a hidden object; nullptr when there is none.
    static Behaviour* find(std::string_view typeName);
    // Calls `method` of that behaviour with `arg`; false when the behaviour
    // or the method is missing or the argument does not fit.
    bool call(std::string_view typeName, std::string_view method, const MethodArg& arg = {}) const;
    // Clicks the button of `object` as a press does: only when the object is
    // shown and its button can be pressed; false otherwise.
    static bool click(GameObject* object);
    static bool shown(GameObject* object);

private:
    const BehaviourRegistry& registry_;
};

}  // namespace tw
