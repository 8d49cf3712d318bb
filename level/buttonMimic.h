#pragma once
// Destroys a target object when the pointer is released over this object.

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/ui/PointerEvent.h"
#include "platform/object/Ref.h"

namespace tw {

class buttonMimic : public Behaviour {
public:
    Ref<GameObject> targetForDeletion;

    template <class V>
    void fields(V& v) {
        v("targetForDeletion", targetForDeletion);
    }

    void OnPointerUp(const PointerEvent& event);
};

}  // namespace tw
