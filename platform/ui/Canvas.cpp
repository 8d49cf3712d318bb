/*
 * Keeps the canvas in the screen's list while it is enabled and works out its scale and size from
 * the window.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/system/ScreenState.h"

#include <algorithm>
#include <cmath>

namespace tw {

void Canvas::OnEnable() { Engine::current().screen().canvases.push_back(this); }

void Canvas::OnDisable() { std::erase(Engine::current().screen().canvases, this); }

float Canvas::scaleFactor() const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    const ScreenState& s = Engine::current().screen();
    // A factor of 1 here also keeps size() from dividing by zero.
    if (s.width <= 0 || s.height <= 0) return 1;
    const float w = static_cast<float>(s.width) / referenceResolution.x;
    const float h = static_cast<float>(s.height) / referenceResolution.y;
    switch (screenMatchMode) {
    case ScreenMatchMode::expand: return std::min(w, h);
    case ScreenMatchMode::shrink: return std::max(w, h);
    case ScreenMatchMode::matchWidthOrHeight: break;
    }
    // Blending logarithms lets opposite scalings cancel: w = 2, h = 0.5 and a blend of 0.5 give 1,
    // where a plain average gives 1.25.
    return std::pow(2.0f, Mathf::Lerp(std::log2(w), std::log2(h), matchWidthOrHeight));
}

Vec2 Canvas::size() const {
    const ScreenState& s = Engine::current().screen();
    const float k = scaleFactor();
    return {static_cast<float>(s.width) / k, static_cast<float>(s.height) / k};
}

}  // namespace tw
