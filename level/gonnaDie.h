#pragma once
// A trigger near the cake: an ant passing through makes the co-op ally sad.
#include "level/allyRelay.h"
#include "platform/object/Behaviour.h"
#include "platform/physics/Collider.h"
#include "platform/object/Ref.h"

namespace tw {

class gonnaDie : public Behaviour {
public:
    // The co-op ally (its allyRelay); it is asked for its sad reaction.
    Ref<allyRelay> tovik;

    void OnTriggerEnter(Collider& other);

    template <class V>
    void fields(V& v) {
        v("tovik", tovik);
    }
};

}  // namespace tw
