#pragma once
// What a FieldReader needs from the file it reads: error messages that name
// the file, object and behaviour; object references resolved once every
// object of the file is known; templates by name.

#include <functional>
#include <string>
#include <string_view>

namespace tw {

class Behaviour;
class GameObject;
class Template;

// A reference read from a field, applied once the objects exist.
struct ReferenceBinding {
    // For Ref<T> of a behaviour type: whether a behaviour is a T (the first
    // accepted behaviour of the target object is the one referenced). Empty
    // for Ref<GameObject>.
    std::function<bool(const Behaviour&)> accepts;
    std::string typeName;  // T's name in messages
    // Stores the reference: the target object and, for Ref<T>, the accepted
    // behaviour (nullptr for Ref<GameObject>).
    std::function<void(GameObject&, Behaviour*)> assign;
};

class FieldReadContext {
public:
    virtual ~FieldReadContext() = default;
    // Throws SceneError "FILE: object 'O': behaviour 'B': field 'F': message".
    [[noreturn]] void fail(const std::string& field, const std::string& message) const;
    // Where a field is: "FILE: object 'O': behaviour 'B': field 'F'".
    virtual std::string describe(const std::string& field) const = 0;
    // Records a reference to the object named or pathed `target`; an unknown,
    // ambiguous or mistyped target is reported (through fail) once the whole
    // file has been read.
    virtual void bindReference(const std::string& field, const std::string& target,
                               ReferenceBinding binding) = 0;
    // The template called `name`; fails when there is no such template.
    virtual Template findTemplate(const std::string& field, const std::string& name) = 0;
};

}  // namespace tw
