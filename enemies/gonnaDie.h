#pragma once
// A trigger near the cake: an ant passing through makes the co-op ally sad.
#include "platform/Behaviour.h"
#include "platform/Physics.h"
#include "platform/Ref.h"

namespace tw {

class multiPlayerManager_a;

class gonnaDie : public Behaviour {
public:
    Ref<multiPlayerManager_a> tovik;

    void OnTriggerEnter(Collider& other);

    template <class V>
    void fields(V& v) {
        v("tovik", tovik);
    }
};

}  // namespace tw
