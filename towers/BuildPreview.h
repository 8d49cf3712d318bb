#pragma once
// Before paying: while a palette entry is chosen and the pointer is over a
// free spot, the window shows the chosen tower's range ring on the spot and a
// card with its name, numbers and price (red when it cannot be paid). The
// build manager shows or hides it every frame, so it follows the pointer, the
// chosen kind and the purse.

#include "platform/math/Vec3.h"

namespace tw {

struct TurretBlueprint;

class BuildPreview {
public:
    static void show(const Vec3& at, const TurretBlueprint& chosen);
    static void hide();
};

}  // namespace tw
