#pragma once
// The menu's hint that the tutorial is there: its animation runs until the
// tutorial has been played.

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/render/Animator.h"

namespace tw {

class tutChecker : public Behaviour {
public:
    Ref<Animator> anim;

    template <class V>
    void fields(V& v) {
        v("anim", anim);
    }

    void Start();
};

}  // namespace tw
