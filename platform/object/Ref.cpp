/*
 * Lets a transform be referred to by its game object's handle, and raises the error for an empty
 * reference.
 */
#include "platform/object/Ref.h"

#include "platform/object/BehaviourType.h"
#include "platform/object/GameObject.h"

namespace tw {

void throwMissingReference(const char* typeName) {
    throw MissingReferenceError("use of an empty or destroyed reference to " +
                                BehaviourType::nameOf(typeName));
}

Handle transformHandle(const Transform& transform) { return transform.gameObject().handle(); }

Transform* resolveTransform(Handle handle) {
    // A stale handle, or one naming a behaviour, ends as null here.
    auto* go = dynamic_cast<GameObject*>(resolveHandle(handle));
    return go ? &go->transform() : nullptr;
}

}  // namespace tw
