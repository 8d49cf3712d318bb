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
    const float w = std::log2(static_cast<float>(s.width) / referenceResolution.x);
    const float h = std::log2(static_cast<float>(s.height) / referenceResolution.y);
    return std::pow(2.0f, Mathf::Lerp(w, h, matchWidthOrHeight));
}

Vec2 Canvas::size() const {
    const ScreenState& s = Engine::current().screen();
    const float k = scaleFactor();
    return {static_cast<float>(s.width) / k, static_cast<float>(s.height) / k};
}

}  // namespace tw
