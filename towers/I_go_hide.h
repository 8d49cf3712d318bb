#pragma once
// A marker shown on a spot until something is built there; then it hides and
// removes itself for good.

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

namespace tw {

class nodes;

class I_go_hide : public Behaviour {
public:
    Ref<nodes> myNode;
    float waitTime = 0.2f;
    Ref<GameObject> me;

    void Start();

    template <class V>
    void fields(V& v) {
        v("myNode", myNode);
        v("waitTime", waitTime);
        v("me", me);
    }

private:
    bool spotIsEmpty() const;
    Routine watchSpot();
};

}  // namespace tw
