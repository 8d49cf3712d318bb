#pragma once
// The root of a UI tree. Canvases are drawn in sortingOrder (then creation)
// order, later ones on top. With a reference resolution the canvas scales
// its units to the screen, matching width (0), height (1) or a blend.

#include "platform/object/Behaviour.h"
#include "platform/math/Vec2.h"

namespace tw {

class Canvas : public Behaviour {
public:
    int sortingOrder = 0;
    Vec2 referenceResolution;  // zero: one canvas unit per pixel
    float matchWidthOrHeight = 0.5f;

    template <class V>
    void fields(V& v) {
        v("sortingOrder", sortingOrder);
        v("referenceResolution", referenceResolution);
        v("matchWidthOrHeight", matchWidthOrHeight);
    }

    void OnEnable();
    void OnDisable();

    // Pixels per canvas unit on the current screen.
    float scaleFactor() const;
    // The canvas's own size in canvas units (the screen divided by the scale).
    Vec2 size() const;
};

}  // namespace tw
