/*
 * Loads a template file on first use and keeps the result in loaded_. Reading a file can lead back
 * into get() for the templates it names, so loading_ holds the names in progress, and meeting one
 * of them again means a cycle.
 */
#include "platform/scene/TemplateLibrary.h"

#include "platform/object/GameObject.h"
#include "platform/scene/PlainName.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneFile.h"

namespace tw {

TemplateLibrary::TemplateLibrary(const BehaviourRegistry& registry, std::filesystem::path directory)
    : registry_(registry), directory_(std::move(directory)) {}

Template TemplateLibrary::get(const std::string& name) {
    // A kept template whose prototype is gone converts to false and is loaded again.
    if (const auto it = loaded_.find(name); it != loaded_.end() && it->second) return it->second;
    if (const auto problem = PlainName::problem(name, "template")) throw SceneError(*problem);
    // If A names B and B names A, the second request for A ends here.
    if (loading_.count(name)) throw SceneError("template '" + name + "' names itself (through its own fields)");
    loading_.insert(name);
    try {
        Template loaded = load(name);
        loading_.erase(name);
        return loaded_[name] = loaded;
    } catch (...) {
        // The name is removed on failure too, or the next request would be mistaken for a cycle.
        loading_.erase(name);
        throw;
    }
}

Template TemplateLibrary::load(const std::string& name) {
    const std::filesystem::path file = directory_ / (name + ".json");
    if (!std::filesystem::exists(file)) throw SceneError("no template '" + name + "' (no file " + file.string() + ")");
    SceneFile scene = SceneFile::read(file, registry_, *this, "templates/" + name + ".json");
    if (scene.rootCount() != 1)
        throw SceneError("templates/" + name + ".json: a template has exactly one root object, found " +
                         std::to_string(scene.rootCount()));
    // A copy would keep calling the prototype's behaviours: handlers are not
    // references the copy can remap.
    if (!scene.data().events.empty())
        throw SceneError(scene.data().events.front().where + ": events can be wired in scene files only");
    return Template(scene.instantiate(true).front(), name);
}

}  // namespace tw
