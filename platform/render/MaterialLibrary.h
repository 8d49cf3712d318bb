#pragma once
// The shared materials of an engine by name. They live as long as the engine
// (like project assets), so a colour set in one scene holds in the next.

#include "platform/render/Material.h"

#include <map>
#include <memory>
#include <string>

namespace tw {

class MaterialLibrary {
public:
    // The material called `name`, made white on first use.
    Material& shared(const std::string& name);
    bool contains(const std::string& name) const { return byName_.count(name) != 0; }

private:
    std::map<std::string, std::unique_ptr<Material>> byName_;
};

}  // namespace tw
