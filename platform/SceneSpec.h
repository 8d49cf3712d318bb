#pragma once
// A scene or template file after reading and checking, before any object
// exists: the objects in file order (parents before children), their
// behaviours already made and configured, and the references and widget
// events to connect once the objects are created.

#include "platform/BehaviourRegistry.h"
#include "platform/Quaternion.h"
#include "platform/Vec3.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tw {

struct BehaviourSpec {
    const BehaviourEntry* entry = nullptr;
    std::unique_ptr<Behaviour> instance;
    bool enabled = true;
};

struct ObjectSpec {
    std::string name;
    std::string path;  // "Root/Child", for messages
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vec3 position{};
    Quaternion rotation{};
    Vec3 scale{1, 1, 1};
    int parent = -1;  // index of the parent in SceneSpec::objects, -1 for a root
    std::vector<BehaviourSpec> behaviours;
};

// A Ref field to set: the target object and, for a behaviour Ref, which of
// its behaviours.
struct ReferenceSpec {
    int object = -1;
    Behaviour* behaviour = nullptr;
    std::function<void(GameObject&, Behaviour*)> assign;
};

// One method call wired to a widget event.
struct EventSpec {
    std::string where;  // "FILE: object 'O': behaviour 'B': field 'events.onClick[0]'"
    Behaviour* widget = nullptr;
    const WidgetEvent* event = nullptr;
    Behaviour* target = nullptr;
    std::string targetPath;  // for the message when the target is gone
    const MethodInfo* method = nullptr;
    std::optional<MethodArg> fixedArg;  // the scene's "arg"; else the event's value (if the method takes one)
};

struct SceneSpec {
    std::string file;
    std::vector<ObjectSpec> objects;
    std::vector<ReferenceSpec> references;
    std::vector<EventSpec> events;
};

}  // namespace tw
