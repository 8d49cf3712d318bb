#pragma once
// Turning, placing and reading a tower's parts (its head, muzzle and beam
// effects) every step, bit for bit as Transform's own setRotation,
// setPosition and position() give it, without the work those do for any
// parent and any value. A tower stands unturned and at scale one, and under
// such a parent a world rotation is the local one and a world position its
// offset from the parent: the quaternion products and the divisions of the
// parent's space are skipped where they could change no bit.

#include "platform/math/Quaternion.h"
#include "platform/math/Vec3.h"

namespace tw {

class Transform;

// child.setRotation(world), bit for bit.
void setWorldRotation(Transform& child, const Quaternion& world);

// child.setPosition(world), bit for bit.
void setWorldPosition(Transform& child, const Vec3& world);

// child.position(), bit for bit, worked out from its parent's pose without
// working out (and keeping) its own world rotation and scale: for a part
// whose world position alone is read, and whose parent turned since.
Vec3 worldPositionOf(const Transform& child);

}  // namespace tw
