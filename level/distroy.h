#pragma once
// Destroys its own object a set time after its first frame.

#include "platform/object/Behaviour.h"

namespace tw {

class distroy : public Behaviour {
public:
    float timeToDestory = 0;

    template <class V>
    void fields(V& v) {
        v("timeToDestory", timeToDestory);
    }

    void Start();
};

}  // namespace tw
