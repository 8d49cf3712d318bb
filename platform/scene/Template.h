#pragma once
// A spawnable prototype: a reference to an object tree kept by the engine as a
// prototype (never awake, never updated, found by no query) that
// Object::Instantiate copies. A default Template is empty.
//
// Four bytes, the number of an entry (the prototype's reference and the
// template's name) in a table made as templates are loaded: every ant and
// tower holds some and is copied with them, and an ant's fields then fit in
// the three cache lines of a 192-byte pool slot.

#include <cstdint>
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
    const std::string& name() const;
    explicit operator bool() const { return prototype() != nullptr; }
    bool operator==(const Template& other) const { return prototype() == other.prototype(); }

private:
    std::uint32_t entry_ = 0;  // entry 0: no template
};

}  // namespace tw
