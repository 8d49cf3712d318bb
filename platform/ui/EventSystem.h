#pragma once
// Whether the pointer is over the UI (so world presses can be told apart
// from presses meant for a panel).

namespace tw {

class EventSystem {
public:
    // True when the pointer's current position is over a UI element that
    // catches the pointer.
    static bool IsPointerOverGameObject();
};

}  // namespace tw
