#pragma once
// Destroys a target object when the pointer is released over this object.

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Ref.h"

class buttonMimic : public tw::Behaviour {
public:
    tw::Ref<tw::GameObject> targetForDeletion;

    template <class V>
    void fields(V& v) {
        v("targetForDeletion", targetForDeletion);
    }

    void OnPointerUp(const tw::PointerEvent& event);
};
