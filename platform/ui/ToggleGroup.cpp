/*
 * Keeps a list of joined toggles and switches the rest off when one goes on. Their setIsOn(false)
 * does not call back into switchedOn, so the round ends.
 */
#include "platform/ui/ToggleGroup.h"

#include "platform/ui/Toggle.h"

#include <algorithm>

namespace tw {

void ToggleGroup::switchedOn(Toggle& toggle) {
    // A copy, because a listener may enable or disable toggles and so change members_ during the
    // loop.
    const std::vector<Toggle*> members = members_.get();
    for (Toggle* other : members)
        if (other != &toggle) other->setIsOn(false);
}

void ToggleGroup::join(Toggle& toggle) {
    auto& members = members_.get();
    if (std::find(members.begin(), members.end(), &toggle) == members.end()) members.push_back(&toggle);
}

void ToggleGroup::leave(Toggle& toggle) { std::erase(members_.get(), &toggle); }

bool ToggleGroup::AnyTogglesOn() const {
    const auto& members = members_.get();
    return std::any_of(members.begin(), members.end(), [](const Toggle* t) { return t->isOn(); });
}

}  // namespace tw
