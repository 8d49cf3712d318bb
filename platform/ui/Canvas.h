#pragma once
// The root of a UI tree. Canvases are drawn in sortingOrder (then creation)
// order, later ones on top. With a reference resolution the canvas scales
// its units to the screen: matchWidthOrHeight matches the width (0), the
// height (1) or a blend; expand scales by the tighter side, so the canvas is
// never smaller than the reference resolution in either direction and a
// layout made for the reference fits every window (the extra room goes to
// the side that has it); shrink scales by the looser side.

#include "platform/object/Behaviour.h"
#include "platform/math/Vec2.h"

#include <array>
#include <string_view>

namespace tw {

enum class ScreenMatchMode { matchWidthOrHeight, expand, shrink };
constexpr auto enumNames(ScreenMatchMode) {
    return std::array<std::string_view, 3>{"matchWidthOrHeight", "expand", "shrink"};
}

class Canvas : public Behaviour {
public:
    int sortingOrder = 0;
    Vec2 referenceResolution;  // zero: one canvas unit per pixel
    ScreenMatchMode screenMatchMode = ScreenMatchMode::matchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;

    template <class V>
    void fields(V& v) {
        v("sortingOrder", sortingOrder);
        v("referenceResolution", referenceResolution);
        v("screenMatchMode", screenMatchMode);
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
