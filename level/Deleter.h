#pragma once
// Destroys an object when a button calls ClickToDelete.

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace tw {

class Deleter : public Behaviour {
public:
    Ref<GameObject> item;

    template <class V>
    void fields(V& v) {
        v("item", item);
    }
    template <class M>
    static void methods(M& m) {
        m("ClickToDelete", &Deleter::ClickToDelete);
    }

    void ClickToDelete();
};

}  // namespace tw
