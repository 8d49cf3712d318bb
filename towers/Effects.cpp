/*
 * Copies a template into the scene and at once schedules the copy's destruction, so callers keep
 * no handle.
 */
#include "towers/Effects.h"

#include "platform/object/GameObject.h"
#include "platform/object/Object.h"

namespace tw {

void spawnEffect(const Template& effect, const Vec3& position, const Quaternion& rotation, float lifetime) {
    if (!effect) return;
    Object::Destroy(Object::Instantiate(effect, position, rotation), lifetime);
}

}  // namespace tw
