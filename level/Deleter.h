#pragma once
// Destroys an object when a button calls ClickToDelete.

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class Deleter : public tw::Behaviour {
public:
    tw::Ref<tw::GameObject> item;

    template <class V>
    void fields(V& v) {
        v("item", item);
    }
    template <class M>
    void methods(M& m) {
        m("ClickToDelete", &Deleter::ClickToDelete);
    }

    void ClickToDelete();
};
