/*
 * Holds an on/off state and keeps it in step with the toggle's group, which switches the other
 * members off before this toggle reports its own change.
 */
#include "platform/Toggle.h"

namespace tw {

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    if (on && joined_) joined_->switchedOn(*this);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (on && joined_) {
        // The others still switch off (and notify), as the group demands.
        joined_->switchedOn(*this);
    }
}

void Toggle::OnEnable() {
    joined_ = group;
    if (joined_) joined_->join(*this);
}

// joined_ holds the group actually joined, so leaving works even if `group` has changed since.
void Toggle::OnDisable() {
    if (joined_) joined_->leave(*this);
    joined_.reset();
}

void Toggle::clicked() {
    if (!IsInteractable()) return;
    if (isOn_ && joined_ && !joined_->allowSwitchOff) return;
    setIsOn(!isOn_);
}

}  // namespace tw
