#pragma once
// The way-point walking shared by ants and ghost ants: one step towards the
// current way point with a smooth turn, and the advance to the next one.
#include "enemies/path.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vec3.h"

namespace tw {

class PathWalker {
public:
    enum class Advance { next, end, noList };

    // What a walker keeps between steps: the way it faces towards and the
    // rotation that looks that way, worked out again only when the way
    // changes, and whether it has turned all the way (then it stops turning
    // until the way changes or something else turns it); and the squared
    // distance that is within its way-point sensitivity (Mathf::SqrtBound of
    // `sensitivity`, worked out again when the sensitivity changes).
    struct Heading {
        Vec3 direction;
        Quaternion look;
        float sensitivity = 0;
        float reach = 0;  // Mathf::SqrtBound(0)
        bool known = false;
        bool aligned = false;
    };

    // Moves `mover` by speed × dt towards `target` (never past it), turns it
    // towards the target by the fraction dt × rotationSpeed, and tells whether
    // it is now within `sensitivity` of the target. The position is exactly
    // the straight step's; the turn is the same as working the look rotation
    // out every step, within float rounding.
    static bool step(Transform& mover, const Transform& target, float speed, float rotationSpeed, float dt,
                     float sensitivity, Heading& heading);
    // The same step towards the position `goal`, for a loop that tells the
    // physics world itself that its walkers moved (Transform::setPositionUntold
    // and setRotationUntold).
    static bool stepUntold(Transform& mover, const Vec3& goal, float speed, float rotationSpeed, float dt,
                           float sensitivity, Heading& heading);

    // Sets `target` to the next way point of `p`'s list, or reports the end of
    // the path (or a missing list, where nothing changes).
    static Advance advance(path p, int& wavepointIndex, int& max_wave_point, Ref<GameObject>& target);

    // Puts the walker on the first way point of `p`'s list (if it has one).
    static void begin(path p, int& max_wave_point, Ref<GameObject>& target);
};

}  // namespace tw
