#pragma once
// How a tower's head turns towards its target: about the vertical axis only.

#include "platform/math/Quaternion.h"
#include "platform/math/Vec3.h"

namespace tw {

// The look rotation along `direction`, Quaternion::LookRotation(direction).
// A level direction (the ants walk on the ground the towers stand on) needs
// no more than a turn about +y, worked out from its half angle: the same
// rotation within float rounding, without LookRotation's axes and matrix.
Quaternion lookAlong(const Vec3& direction);

// The head's rotation lerped by t towards `look` (along the shorter arc),
// reduced to the turn about +y whose forward points where the lerped forward
// points, seen from above. This is
//     Quaternion::Euler(0, Quaternion::Lerp(head, look, t).yawDegrees(), 0)
// within float rounding, without its round trip through degrees (an arc
// tangent, then the sine and cosine of half of it).
Quaternion yawTowards(const Quaternion& head, const Quaternion& look, float t);

}  // namespace tw
