#pragma once
// A spawnable prototype: a reference to an object tree kept by the engine as a
// prototype (never awake, never updated, found by no query) that
// Object::Instantiate copies. A default Template is empty. Small (16 bytes):
// every ant and tower holds some.

#include "platform/object/InternedString.h"
#include "platform/object/Ref.h"

#include <string>
#include <string_view>

namespace tw {

class GameObject;

class Template {
public:
    Template() = default;
    Template(GameObject* prototype, std::string_view name);

    // The prototype's root, or nullptr for an empty template.
    GameObject* prototype() const;
    const std::string& name() const { return name_.str(); }
    explicit operator bool() const { return prototype() != nullptr; }
    bool operator==(const Template& other) const { return prototype() == other.prototype(); }

private:
    Ref<GameObject> prototype_;
    InternedString name_;  // template names are the few files in assets/templates
};

}  // namespace tw
