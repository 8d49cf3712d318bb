/*
 * Keeps the enabled toggles of a group and switches the others off when one goes on.
 */
#include "platform/ToggleGroup.h"

#include "platform/Toggle.h"

#include <algorithm>

namespace tw {

void ToggleGroup::switchedOn(Toggle& toggle) {
    // Iterates over a copy, because a change handler may enable or disable toggles and so alter
    // members_.
    const std::vector<Toggle*> members = members_;
    for (Toggle* other : members)
        if (other != &toggle) other->setIsOn(false);
}

void ToggleGroup::join(Toggle& toggle) {
    if (std::find(members_.begin(), members_.end(), &toggle) == members_.end()) members_.push_back(&toggle);
}

void ToggleGroup::leave(Toggle& toggle) { std::erase(members_, &toggle); }

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(members_.begin(), members_.end(), [](const Toggle* t) { return t->isOn(); });
}

}  // namespace tw
