#pragma once
// A horizontal slider from minValue (left) to maxValue (right). Pressing or
// dragging sets the value from the pointer's position; setting the value
// from code notifies onValueChanged too when it changes,
// SetValueWithoutNotify does not.

#include "platform/object/Event.h"
#include "platform/ui/Selectable.h"

namespace tw {

class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    template <class V>
    void fields(V& v) {
        selectableFields(v);
        v("minValue", minValue);
        v("maxValue", maxValue);
        v("wholeNumbers", wholeNumbers);
        v("value", value_);
    }

    float value() const { return value_; }
    // Clamped to the range (and rounded with wholeNumbers).
    void setValue(float value);
    void SetValueWithoutNotify(float value);
    // 0..1 along the range.
    float normalizedValue() const;

    void pointerPressed(Vec2 screen) override;
    void pointerDragged(Vec2 screen) override;

private:
    float constrained(float value) const;
    void setFromScreen(Vec2 screen);

    float value_ = 0;
};

}  // namespace tw
