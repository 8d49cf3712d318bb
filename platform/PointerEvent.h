#pragma once
// What a pointer hook receives. Screen positions are in pixels from the
// top-left corner of the screen, y down.

#include "platform/Vec2.h"
#include "platform/Vec3.h"

namespace tw {

class GameObject;

struct PointerEvent {
    Vec2 position;       // where the pointer is now
    Vec2 pressPosition;  // where it was last pressed
    Vec3 worldPosition;  // the picked point on the object (world objects), else the ground point
    GameObject* target = nullptr;  // the object the pointer is over (or was pressed on); valid during the call
    bool overUi = false;           // the pointer is over a UI element
};

}  // namespace tw
