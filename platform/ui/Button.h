#pragma once
// A push button: a click (press and release over it while interactable)
// calls the onClick handlers in order.

#include "platform/object/Event.h"
#include "platform/ui/Selectable.h"

namespace tw {

class Button : public Selectable {
public:
    Event<> onClick;

    template <class V>
    void fields(V& v) {
        selectableFields(v);
    }

    void clicked() override;
};

}  // namespace tw
