#pragma once
// Templates by name: assets/templates/NAME.json, read the first time a scene
// or another template names it and kept as a prototype object tree in the
// engine (never awake, found by no query) for Object::Instantiate to copy.
// A template file has the scene file format with exactly one root object
// and no wired widget events.

#include "platform/scene/Template.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace tw {

class BehaviourRegistry;

class TemplateLibrary {
public:
    TemplateLibrary(const BehaviourRegistry& registry, std::filesystem::path directory);

    // The template called `name`, read on first use. Throws SceneError for a
    // bad name, a missing file, a file that does not load, or a template that
    // (through others) names itself.
    Template get(const std::string& name);
    bool has(const std::string& name) const { return loaded_.count(name) != 0; }
    const std::filesystem::path& directory() const { return directory_; }

private:
    Template load(const std::string& name);

    const BehaviourRegistry& registry_;
    std::filesystem::path directory_;
    std::map<std::string, Template> loaded_;
    std::set<std::string> loading_;
};

}  // namespace tw
