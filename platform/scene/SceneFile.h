#pragma once
// Scene files (assets/scenes/NAME.json) and template files
// (assets/templates/NAME.json, exactly one root object) share one format:
//
// {
//   "objects": [                               root objects, in creation order
//     {
//       "name": "Canvas",                      required, no '/'
//       "tag": "Untagged",  "layer": 0,        optional
//       "active": true,                        optional (default true)
//       "position": [0, 0, 0],                 local position, optional
//       "rotation": [0, 90, 0],                local rotation as Euler angles in
//                                              degrees (z, then x, then y), optional
//       "scale": [1, 1, 1],                    optional
//       "behaviours": [
//         { "type": "spinner",                 a name registered in the BehaviourRegistry
//           "enabled": true,                   optional (default true)
//           "fields": { "speed": 90 },         configured fields (see Fields.h); others keep defaults
//           "events": {                        widgets only: methods called by the event
//             "onClick": [ { "object": "Wheel", "behaviour": "spinner", "method": "SetSpeed", "arg": 2 } ]
//           } }
//       ],
//       "children": [ ...objects... ]
//     }
//   ]
// }
//
// Objects are named in references (Ref fields and event calls) by name when
// the name is unique in the file, by a path of names from a root
// ("Canvas/Panel/Button"), or relative to the object holding the field: "."
// is that object, "./Head" its child. An event call without "arg" passes the
// event's own value (a slider's float, a toggle's bool, ...) to a method that
// takes one.
//
// Reading checks everything before any object is made; a problem is a
// SceneError naming the file, the object and the field. Instantiating creates
// the objects inside one engine batch, so Awake runs for all of them (then
// OnEnable) before any Start.

#include "platform/scene/SceneData.h"

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tw {

class BehaviourRegistry;
class GameObject;
class TemplateLibrary;

class SceneFile {
public:
    // Reads and checks a file; `displayName` (default: the path) starts every
    // error message.
    static SceneFile read(const std::filesystem::path& file, const BehaviourRegistry& registry,
                          TemplateLibrary& templates, const std::string& displayName = {});
    static SceneFile parse(const nlohmann::json& document, const std::string& displayName,
                           const BehaviourRegistry& registry, TemplateLibrary& templates);

    // Creates the objects in the current engine (as template prototypes when
    // `prototypes`) and returns the roots. A SceneFile instantiates once.
    std::vector<GameObject*> instantiate(bool prototypes = false);

    const SceneData& data() const { return data_; }
    std::size_t rootCount() const;

private:
    explicit SceneFile(SceneData data) : data_(std::move(data)) {}
    static void connect(const EventData& event);

    SceneData data_;
    bool used_ = false;
};

}  // namespace tw
