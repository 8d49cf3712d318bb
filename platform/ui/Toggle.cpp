/*
 * Flips an on/off state and reports each switch-on to the group joined in OnEnable. Later calls
 * use joined_ rather than group, so assigning another group takes effect at the next OnEnable.
 */
#include "platform/ui/Toggle.h"

namespace tw {

namespace {
ToggleGroup* groupOf(const Transient<Ref<ToggleGroup>>& joined) { return joined.get().get(); }
}  // namespace

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    // The group switches the others off first, so their listeners run before this toggle's own.
    if (ToggleGroup* g = groupOf(joined_); on && g) g->switchedOn(*this);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    // The others still switch off (and notify), as the group demands.
    if (ToggleGroup* g = groupOf(joined_); on && g) g->switchedOn(*this);
}

void Toggle::OnEnable() {
    joined_ = group;
    if (ToggleGroup* g = groupOf(joined_)) g->join(*this);
}

void Toggle::OnDisable() {
    // Leaves the group actually joined, even if group was reassigned meanwhile.
    if (ToggleGroup* g = groupOf(joined_)) g->leave(*this);
    joined_ = Ref<ToggleGroup>();
}

void Toggle::clicked() {
    if (!IsInteractable()) return;
    if (const ToggleGroup* g = groupOf(joined_); isOn_ && g && !g->allowSwitchOff) return;
    setIsOn(!isOn_);
}

}  // namespace tw
