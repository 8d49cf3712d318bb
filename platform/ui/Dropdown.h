#pragma once
// A choice among text options. A click opens the list (one row per option,
// each as tall as the control, below it); a click on a row chooses it and
// closes the list, a click elsewhere only closes it. Setting the value from
// code notifies onValueChanged too when it changes, SetValueWithoutNotify
// does not.

#include "platform/object/Event.h"
#include "platform/math/Rect.h"
#include "platform/ui/Selectable.h"
#include "platform/object/Transient.h"

#include <string>
#include <vector>

namespace tw {

class Dropdown : public Selectable {
public:
    std::vector<std::string> options;
    Event<int> onValueChanged;

    template <class V>
    void fields(V& v) {
        selectableFields(v);
        v("options", options);
        v("value", value_);
    }

    int value() const { return value_; }
    // Clamped to the options.
    void setValue(int value);
    void SetValueWithoutNotify(int value);
    // The text of the chosen option ("" without options).
    std::string captionText() const;

    bool isExpanded() const { return expanded_; }
    void Show();
    void Hide() { expanded_ = false; }
    // Screen rectangle of option row `index` while the list is open.
    Rect optionRect(int index) const;
    // The option row under a screen point while open, or -1.
    int optionAt(Vec2 screen) const;

    void clicked() override;
    void deselected() override { Hide(); }

private:
    int constrained(int value) const;

    int value_ = 0;
    Transient<bool> expanded_;
};

}  // namespace tw
