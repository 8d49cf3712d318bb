#pragma once
// An orthographic camera looking straight down at the ground: world x runs to
// the right of the screen and world z up the screen. The object's position
// gives the centre of the view; `orthographicSize` is half the height of the
// view in world units (the width follows from the screen's aspect).

#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/Rect.h"
#include "platform/Vec2.h"
#include "platform/Vec3.h"

namespace tw {

class Camera : public Behaviour {
public:
    float orthographicSize = 5;
    Color backgroundColor{0.35f, 0.55f, 0.3f, 1};

    template <class V>
    void fields(V& v) {
        v("orthographicSize", orthographicSize);
        v("backgroundColor", backgroundColor);
    }

    void OnEnable();
    void OnDisable();

    // The first enabled camera, or nullptr.
    static Camera* main();

    // A screen point (pixels, y down) on the ground plane y = 0.
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(const Vec3& world) const;
    // Half extents of the view in world units (x, z).
    Vec2 halfExtents() const;
    // The ground area shown: x and width along world x, y and height along
    // world z (y is the bottom edge of the screen).
    Rect worldRect() const;
    // Pixels per world unit.
    float pixelsPerUnit() const;
};

}  // namespace tw
