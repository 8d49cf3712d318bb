#pragma once
// The way-point walking shared by ants and ghost ants: one step towards the
// current way point with a smooth turn, and the advance to the next one.
#include "enemies/path.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"

namespace tw {

class PathWalker {
public:
    enum class Advance { next, end, noList };

    // Moves `mover` by speed × dt towards `target` (never past it), turns it
    // towards the target by the fraction dt × rotationSpeed, and tells whether
    // it is now within `sensitivity` of the target.
    static bool step(Transform& mover, const Transform& target, float speed, float rotationSpeed, float dt,
                     float sensitivity);

    // Sets `target` to the next way point of `p`'s list, or reports the end of
    // the path (or a missing list, where nothing changes).
    static Advance advance(path p, int& wavepointIndex, int& max_wave_point, Ref<GameObject>& target);

    // Puts the walker on the first way point of `p`'s list (if it has one).
    static void begin(path p, int& max_wave_point, Ref<GameObject>& target);
};

}  // namespace tw
