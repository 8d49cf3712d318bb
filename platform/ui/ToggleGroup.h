#pragma once
// Makes its toggles exclusive: switching one on switches the others off.
// Unless allowSwitchOff, the one that is on cannot be clicked off.

#include "platform/object/Behaviour.h"
#include "platform/object/Transient.h"

#include <vector>

namespace tw {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    template <class V>
    void fields(V& v) {
        v("allowSwitchOff", allowSwitchOff);
    }

    // Switches every other member off (with their notifications).
    void switchedOn(Toggle& toggle);
    void join(Toggle& toggle);
    void leave(Toggle& toggle);
    bool AnyTogglesOn() const;

private:
    Transient<std::vector<Toggle*>> members_;  // enabled toggles of the group
};

}  // namespace tw
