#pragma once
// A path of child names below an object ("HUD/Coins"), looked up as
// Transform::Find does: at each step the first child bearing the name. The
// names are kept as object names, and a name in use is kept once
// (ObjectName), so a child bears a name exactly when its name is the same
// string: a step compares addresses, not texts. The level view looks up its
// dozen paths at every look.

#include "platform/object/ObjectName.h"

#include <string_view>
#include <vector>

namespace tw {

class GameObject;
class Transform;

class NamePath {
public:
    explicit NamePath(std::string_view path);

    // The object at the end of the path below `root`, or nullptr (always
    // for an empty path).
    Transform* below(GameObject* root) const;
    bool empty() const { return steps_.empty(); }

private:
    std::vector<ObjectName> steps_;
};

}  // namespace tw
