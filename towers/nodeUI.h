#pragma once
// Holds the tower a panel refers to; hides its sell object at start.

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace tw {

class turrete;

class nodeUI : public Behaviour {
public:
    Ref<GameObject> sell_UI;
    Ref<turrete> selectedT;

    void Start();
    void setTarget(turrete& t);

    template <class V>
    void fields(V& v) {
        v("sell_UI", sell_UI);
        v("selectedT", selectedT);
    }
};

}  // namespace tw
