#pragma once
// Copies of object trees (Object::Instantiate): every object and behaviour
// of the tree copied, references inside the tree pointed at the copies, the
// whole copy woken in one batch.

#include "platform/object/BehaviourType.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vec3.h"

namespace tw {

class Engine;
class GameObject;
class Transform;

class Cloner {
public:
    explicit Cloner(Engine& engine) : engine_(engine) {}

    // The copy's root goes under `parent` and, when given, to a world
    // position and rotation.
    GameObject* instantiate(const GameObject& original, const Vec3* position, const Quaternion* rotation,
                            Transform* parent);

private:
    GameObject* copyTree(const GameObject& original, Transform* parent, BehaviourType::HandleMap& map);

    Engine& engine_;
    // Original -> copy handles, kept between copies so copying does not allocate once grown.
    BehaviourType::HandleMap map_;
};

}  // namespace tw
