#include "towers/Effects.h"

#include "platform/GameObject.h"
#include "platform/Object.h"

namespace tw {

void spawnEffect(const Template& effect, const Vec3& position, const Quaternion& rotation, float lifetime) {
    if (!effect) return;
    Object::Destroy(Object::Instantiate(effect, position, rotation), lifetime);
}

}  // namespace tw
