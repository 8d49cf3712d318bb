#pragma once
// Hides a panel after ceil(timeToFade) steps of `ticker` seconds of scaled game
// time, counted from each time the fader's object becomes active.

#include "platform/object/Behaviour.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

namespace tw {

class fader : public Behaviour {
public:
    Ref<GameObject> UIToFade;
    float ticker = 0;
    float timeToFade = 0;
    Ref<CanvasGroup> cg;

    template <class V>
    void fields(V& v) {
        v("UIToFade", UIToFade);
        v("ticker", ticker);
        v("timeToFade", timeToFade);
        v("cg", cg);
    }
    template <class M>
    static void methods(M& m) {
        m("fadenow", &fader::fadenow);
    }

    void OnEnable();
    void fadenow();

private:
    Routine fadeCountD();
};

}  // namespace tw
