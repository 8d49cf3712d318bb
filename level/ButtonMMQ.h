#pragma once
// Shows a panel when the pointer is released over this object.

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/ui/PointerEvent.h"
#include "platform/object/Ref.h"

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
