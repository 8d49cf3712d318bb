/*
 * Funnels the ways of spawning or destroying an object into the current engine. The spawn
 * overloads differ in which optional arguments they pass: a null pointer stands for a position,
 * rotation or parent the caller did not give. Template overloads first fetch the prototype, then
 * go on as a spawn from a plain game object.
 */
#include "platform/object/Object.h"

#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Template.h"

namespace tw {

GameObject* Object::Instantiate(const GameObject& original) {
    return Engine::current().instantiate(original, nullptr, nullptr, nullptr);
}

GameObject* Object::Instantiate(const GameObject& original, const Vec3& position, const Quaternion& rotation) {
    return Engine::current().instantiate(original, &position, &rotation, nullptr);
}

GameObject* Object::Instantiate(const GameObject& original, Transform* parent) {
    return Engine::current().instantiate(original, nullptr, nullptr, parent);
}

namespace {
const GameObject* prototypeOf(const Template& t) {
    const GameObject* p = t.prototype();
    // Thrown before the engine is asked for anything, so a failed spawn leaves no half-made copy.
    if (!p) throw MissingReferenceError("cannot spawn template '" + t.name() + "': it is empty");
    return p;
}
}  // namespace

GameObject* Object::Instantiate(const Template& original) {
    const GameObject* p = prototypeOf(original);
    return Instantiate(*p);
}

GameObject* Object::Instantiate(const Template& original, const Vec3& position, const Quaternion& rotation) {
    const GameObject* p = prototypeOf(original);
    return Instantiate(*p, position, rotation);
}

GameObject* Object::Instantiate(const Template& original, Transform* parent) {
    const GameObject* p = prototypeOf(original);
    return Instantiate(*p, parent);
}

void Object::Destroy(Object* object, float delay) { Engine::current().destroy(object, delay); }

}  // namespace tw
