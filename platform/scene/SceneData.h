#pragma once
// A scene or template file after reading and checking, before any object
// exists: the objects in file order (parents before children), their
// behaviours already made and configured, and the references and widget
// events to connect once the objects are created.

#include "platform/object/BehaviourRegistry.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vec3.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tw {

struct BehaviourData {
    const BehaviourEntry* entry = nullptr;
    std::unique_ptr<Behaviour> instance;
    bool enabled = true;
};

struct ObjectData {
    std::string name;
    std::string path;  // "Root/Child", for messages
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vec3 position{};
    Quaternion rotation{};
    Vec3 scale{1, 1, 1};
    int parent = -1;  // index of the parent in SceneData::objects, -1 for a root
    std::vector<BehaviourData> behaviours;
};

// A Ref field to set: the target object and, for a behaviour Ref, which of
// its behaviours.
struct ReferenceData {
    int object = -1;
    Behaviour* behaviour = nullptr;
    std::function<void(GameObject&, Behaviour*)> assign;
};

// One method call wired to a widget event.
struct EventData {
    std::string where;  // "FILE: object 'O': behaviour 'B': field 'events.onClick[0]'"
    Behaviour* widget = nullptr;
    const WidgetEvent* event = nullptr;
    Behaviour* target = nullptr;
    std::string targetPath;  // for the message when the target is gone
    const MethodInfo* method = nullptr;
    std::optional<MethodArg> fixedArg;  // the scene's "arg"; else the event's value (if the method takes one)
};

struct SceneData {
    std::string file;
    std::vector<ObjectData> objects;
    std::vector<ReferenceData> references;
    std::vector<EventData> events;
};

}  // namespace tw
