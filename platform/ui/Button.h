#pragma once
// A push button: a click (press and release over it while interactable)
// calls the onClick handlers in order.

#include "platform/object/Event.h"
#include "platform/ui/Selectable.h"

namespace tw {

class Button : public Selectable {
public:
    // The sound of every button's click (a clip of the audio folder) and its volume.
    static constexpr const char* clickSound = "click";
    static constexpr float clickVolume = 0.5f;

    Event<> onClick;

    template <class V>
    void fields(V& v) {
        selectableFields(v);
    }

    void clicked() override;
};

}  // namespace tw
