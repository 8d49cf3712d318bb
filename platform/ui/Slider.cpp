/*
 * Turns a pointer position or a number from code into a value inside the range. Pointer input and
 * setValue share one path that constrains, compares and then notifies.
 */
#include "platform/ui/Slider.h"

#include "platform/object/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace tw {

float Slider::constrained(float value) const {
    // std::clamp needs lo <= hi, so a reversed range is put in order first.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    value = std::clamp(value, lo, hi);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::setValue(float value) {
    const float v = constrained(value);
    // Compared after rounding, so a drag within one whole-number step stays silent.
    if (v == value_) return;
    value_ = v;
    onValueChanged.Invoke(v);
}

void Slider::SetValueWithoutNotify(float value) { value_ = constrained(value); }

float Slider::normalizedValue() const {
    // Equal limits would divide by zero. A reversed range works: 7.5 in 10..0 gives -2.5 / -10 =
    // 0.25.
    return maxValue == minValue ? 0 : Mathf::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::setFromScreen(Vec2 screen) {
    if (!IsInteractable()) return;
    const RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return;
    const Rect r = rt->screenRect();
    const float t = r.width > 0 ? Mathf::Clamp01((screen.x - r.x) / r.width) : 0;
    setValue(minValue + (maxValue - minValue) * t);
}

void Slider::pointerPressed(Vec2 screen) { setFromScreen(screen); }

void Slider::pointerDragged(Vec2 screen) { setFromScreen(screen); }

}  // namespace tw
