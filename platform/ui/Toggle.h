#pragma once
// An on/off control. A click flips it (see ToggleGroup for exclusive sets);
// setting isOn from code notifies onValueChanged too when the value changes,
// SetIsOnWithoutNotify does not.

#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/object/Transient.h"

namespace tw {

class Toggle : public Selectable {
public:
    Ref<ToggleGroup> group;
    Event<bool> onValueChanged;

    template <class V>
    void fields(V& v) {
        selectableFields(v);
        v("isOn", isOn_);
        v("group", group);
    }

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnEnable();
    void OnDisable();
    void clicked() override;

private:
    bool isOn_ = false;
    Transient<Ref<ToggleGroup>> joined_;  // the group joined while enabled
};

}  // namespace tw
