#pragma once
// A launch object: when created it logs "Calling lvS" and prepares its level
// selector's by-name loading routine for the main menu without starting it,
// so nothing is loaded. The main menu itself must not reload itself; a launch
// scene that should open the menu wires a button to the selector instead.

#include "menus/levelSelector.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace tw {

class startG : public Behaviour {
public:
    Ref<levelSelector> levS;

    template <class V>
    void fields(V& v) {
        v("levS", levS);
    }

    void Awake();
};

}  // namespace tw
