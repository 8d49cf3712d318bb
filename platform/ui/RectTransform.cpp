/*
 * Resolves anchors into rectangles by recursing up the parents until a canvas, or the whole screen
 * when there is none, supplies the outermost one. rect works in canvas units with y up; screenRect
 * scales that result and flips it. Nothing is cached, so each call walks the tree again and sees
 * the current values.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/Canvas.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/system/ScreenState.h"

namespace tw {

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

namespace {
Rect canvasRect(const Canvas* c) {
    if (c) {
        const Vec2 s = c->size();
        return {0, 0, s.x, s.y};
    }
    const ScreenState& s = Engine::current().screen();
    return {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}
}  // namespace

Rect RectTransform::rect() const {
    const Canvas* c = canvas();
    if (c && &c->gameObject() == &gameObject()) return canvasRect(c);
    for (const Transform* up = transform().parent(); up; up = up->parent()) {
        if (const auto* rt = up->gameObject().GetComponent<RectTransform>()) return rectIn(rt->rect());
        // Tested after the RectTransform lookup, so objects above the canvas never affect the
        // layout.
        if (c && &up->gameObject() == &c->gameObject()) break;
    }
    return rectIn(canvasRect(c));
}

Rect RectTransform::rectIn(const Rect& parent) const {
    const Vec2 lo(parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height);
    const Vec2 hi(parent.x + anchorMax.x * parent.width, parent.y + anchorMax.y * parent.height);
    const Vec2 size(hi.x - lo.x + sizeDelta.x, hi.y - lo.y + sizeDelta.y);
    // In a parent 800 wide at x 0, with anchors and pivot at 0.5 and sizeDelta 100, the anchor
    // point is 400 and the left edge 350.
    const Vec2 anchorPoint(lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y);
    const Vec2 pivotAt = anchorPoint + anchoredPosition;
    return {pivotAt.x - pivot.x * size.x, pivotAt.y - pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::screenRect() const {
    const Canvas* c = canvas();
    const float k = c ? c->scaleFactor() : 1.0f;
    const Rect r = rect();
    const float screenHeight = static_cast<float>(Engine::current().screen().height);
    // The top edge, y + height with y up, becomes the y of the flipped rectangle.
    return {r.x * k, screenHeight - (r.y + r.height) * k, r.width * k, r.height * k};
}

}  // namespace tw
