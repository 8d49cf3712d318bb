/*
 * Holds the chosen index within the options, tracks whether the list is open, and maps screen
 * points to its rows.
 */
#include "platform/ui/Dropdown.h"

#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace tw {

int Dropdown::constrained(int value) const {
    // std::clamp needs an upper bound not below the lower one, so an empty list is handled first.
    return options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::setValue(int value) {
    const int v = constrained(value);
    // Compared after clamping: with three options and 2 chosen, setting 9 notifies nobody.
    if (v == value_) return;
    value_ = v;
    onValueChanged.Invoke(v);
}

void Dropdown::SetValueWithoutNotify(int value) { value_ = constrained(value); }

std::string Dropdown::captionText() const {
    // Clamped again because options is public and may have shrunk since value_ was set.
    return options.empty() ? std::string() : options[static_cast<std::size_t>(constrained(value_))];
}

void Dropdown::Show() {
    if (IsInteractable() && !options.empty()) expanded_ = true;
}

Rect Dropdown::optionRect(int index) const {
    const RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return {};
    const Rect r = rt->screenRect();
    // For a control at y 100 and 30 tall, row 0 starts at 130 and row 2 at 190.
    return {r.x, r.yMax() + static_cast<float>(index) * r.height, r.width, r.height};
}

int Dropdown::optionAt(Vec2 screen) const {
    if (!expanded_) return -1;
    for (int i = 0; i < static_cast<int>(options.size()); ++i)
        if (optionRect(i).contains(screen)) return i;
    return -1;
}

void Dropdown::clicked() {
    if (expanded_) Hide();
    else Show();
}

}  // namespace tw
