#pragma once
// What a pointer hook receives. Screen positions are in pixels from the
// top-left corner of the screen, y down.

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace tw {

class GameObject;

struct PointerEvent {
    Vec2 position;       // where the pointer is now
    Vec2 pressPosition;  // where it was last pressed
    Vec3 worldPosition;  // the picked point on the object (world objects), else the ground point
    GameObject* target = nullptr;   // the object picked (for a release: the one pressed); valid during the call
    GameObject* hovered = nullptr;  // the object under the pointer now
    bool overUi = false;            // the pointer is over a UI element

    // Whether the pointer is now over `object` or one of its descendants,
    // e.g. to act only when a press is released over the object pressed.
    bool isOver(const GameObject& object) const;
};

}  // namespace tw
