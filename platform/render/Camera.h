#pragma once
// An orthographic camera looking straight down at the ground: world x runs to
// the right of the screen and world z up the screen.
//
// With bounds (boundsMin and boundsMax, the level's ground rectangle as
// [x, z] corners) the view shows exactly that rectangle at the largest scale
// that fits the screen, centred, and leaves bars (letterboxColor) on the two
// sides or above and below. Without bounds the view fills the screen: the
// object's position is its centre and `orthographicSize` half its height in
// world units (the width follows from the screen's aspect).
//
// Screen points are pixels from the top-left corner, y down.

#include "platform/object/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace tw {

class Camera : public Behaviour {
public:
    float orthographicSize = 5;
    Color backgroundColor{0.35f, 0.55f, 0.3f, 1};
    Vec2 boundsMin;  // world [x, z] of the shown rectangle's lower-left corner
    Vec2 boundsMax;  // world [x, z] of its upper-right corner
    Color letterboxColor{0.08f, 0.08f, 0.1f, 1};

    template <class V>
    void fields(V& v) {
        v("orthographicSize", orthographicSize);
        v("backgroundColor", backgroundColor);
        v("boundsMin", boundsMin);
        v("boundsMax", boundsMax);
        v("letterboxColor", letterboxColor);
    }

    void OnEnable();
    void OnDisable();

    // The first enabled camera, or nullptr.
    static Camera* main();

    // Whether bounds are set: boundsMax lies above boundsMin on both axes.
    bool hasBounds() const;

    // A screen point on the ground plane y = 0; points on the bars map to
    // ground outside the bounds.
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(const Vec3& world) const;
    // The part of the screen the world is drawn in (the whole screen without
    // bounds), in screen pixels.
    Rect viewport() const;
    // Whether a screen point lies in the viewport rather than on a bar.
    bool viewportContains(Vec2 screen) const;
    // Half extents of the shown ground area in world units (x, z).
    Vec2 halfExtents() const;
    // The ground area shown in the viewport: x and width along world x, y and
    // height along world z (y is the bottom edge of the viewport).
    Rect worldRect() const;
    // Pixels per world unit, the same along both axes.
    float pixelsPerUnit() const;
};

}  // namespace tw
