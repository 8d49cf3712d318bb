#pragma once
// What the reference fields of the behaviours in a file being read name, for
// a behaviour's check of its data across objects (FieldProblem.h). While a
// file is checked nothing exists yet and no Ref is assigned: the check asks
// here instead.

#include <string>
#include <string_view>

namespace tw {

class Behaviour;

class FieldLinks {
public:
    virtual ~FieldLinks() = default;
    // The behaviour that `holder`'s Ref field `field` names in the file;
    // nullptr when the field is not set or names an object.
    virtual const Behaviour* target(const Behaviour& holder, std::string_view field) const = 0;
    // Whether `behaviour` runs from the start: enabled, on an object that is
    // active with all its parents.
    virtual bool startsEnabled(const Behaviour& behaviour) const = 0;
    // The path of `behaviour`'s object ("Canvas/Panel"), for messages.
    virtual std::string objectPath(const Behaviour& behaviour) const = 0;

    template <class T>
    const T* targetAs(const Behaviour& holder, std::string_view field) const {
        return dynamic_cast<const T*>(target(holder, field));
    }
};

}  // namespace tw
