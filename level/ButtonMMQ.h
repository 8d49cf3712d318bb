#pragma once
// Shows a panel when the pointer is released over this object.

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/PointerEvent.h"
#include "platform/Ref.h"

namespace tw {

class ButtonMMQ : public Behaviour {
public:
    Ref<GameObject> myUIToActivate;

    template <class V>
    void fields(V& v) {
        v("myUIToActivate", myUIToActivate);
    }

    void OnPointerUp(const PointerEvent& event);
};

}  // namespace tw
