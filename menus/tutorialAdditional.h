#pragma once
// A one-time extra panel of the tutorial level: the first time the player
// releases the pointer over this object, the level pauses (without the pause
// menu) and AdditionalUI shows; later releases do nothing. The panel's own
// resume button calls resume, which hides it and lets the level go on.

#include "level/Gmanager.h"
#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/PointerEvent.h"

namespace tw {

class tutorialAdditional : public Behaviour {
public:
    Ref<Gmanager> GM;
    Ref<GameObject> AdditionalUI;
    bool clicked = false;

    template <class V>
    void fields(V& v) {
        v("GM", GM);
        v("AdditionalUI", AdditionalUI);
        v("clicked", clicked);
    }
    template <class M>
    static void methods(M& m) {
        m("resume", &tutorialAdditional::resume);
    }

    void Start();
    void OnPointerUp(const PointerEvent& event);
    // Hides the panel and restores the time scale the pause kept.
    void resume();
};

}  // namespace tw
