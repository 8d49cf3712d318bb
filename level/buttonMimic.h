#pragma once
// Destroys a target object when the pointer is released over this object.

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/PointerEvent.h"
#include "platform/Ref.h"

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
