#pragma once
// The layout rectangle of a UI element, anchored to its parent's rectangle
// (or to its canvas). Canvas units, y up: anchors (0..1 of the parent) place
// the anchor box; the pivot (0..1 of this rect) sits at the anchor point plus
// anchoredPosition; sizeDelta is the size beyond the anchor box. With both
// anchors equal, sizeDelta is simply the size.

#include "platform/object/Behaviour.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"

namespace tw {

class Canvas;

class RectTransform : public Behaviour {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    template <class V>
    void fields(V& v) {
        v("anchorMin", anchorMin);
        v("anchorMax", anchorMax);
        v("pivot", pivot);
        v("anchoredPosition", anchoredPosition);
        v("sizeDelta", sizeDelta);
    }

    // In canvas units, y up, origin at the canvas's bottom-left corner. The
    // parent rectangle is that of the nearest ancestor with a RectTransform,
    // else the canvas; a canvas's own object always covers the whole canvas.
    Rect rect() const;
    // This element's rectangle inside a given parent rectangle.
    Rect rectIn(const Rect& parent) const;
    // In screen pixels, y down, origin at the top-left corner.
    Rect screenRect() const;
    // The canvas this element belongs to (nearest one up the tree), or nullptr.
    Canvas* canvas() const;
};

}  // namespace tw
