/*
 * Turns references into JSON by walking from the target object up to its root; the three refJson
 * overloads differ only in how they reach that object.
 */
#include "platform/fields/FieldWriter.h"

#include "platform/object/GameObject.h"

namespace tw {

std::string FieldWriter::pathOf(const GameObject& object) {
    std::string path = object.name();
    // Climbs from the leaf, so each parent goes in front: "Button", "Panel/Button",
    // "Canvas/Panel/Button".
    for (const Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

nlohmann::json FieldWriter::refJson(const GameObject* target) {
    return target ? nlohmann::json(pathOf(*target)) : nlohmann::json();
}

nlohmann::json FieldWriter::refJson(const Transform* target) {
    return target ? nlohmann::json(pathOf(target->gameObject())) : nlohmann::json();
}

nlohmann::json FieldWriter::refJson(const Behaviour* target) {
    return target ? nlohmann::json(pathOf(target->gameObject())) : nlohmann::json();
}

}  // namespace tw
