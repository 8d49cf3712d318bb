#pragma once
// A tappable object (a UI element or a world object with a collider) that
// loads the scene `nameOfLevelToLoad` behind the loading bar when the pointer
// is released over it.

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/ui/PointerEvent.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/Slider.h"

#include <string>

namespace tw {

class buttonMMQ_lvlLoader : public Behaviour {
public:
    Ref<GameObject> LoadingUI;
    Ref<Slider> progressBar;
    std::string nameOfLevelToLoad;
    float refreshRate = 0;  // seconds between bar updates; set on the scene

    template <class V>
    void fields(V& v) {
        v("LoadingUI", LoadingUI);
        v("progressBar", progressBar);
        v("nameOfLevelToLoad", nameOfLevelToLoad);
        v("refreshRate", refreshRate);
    }

    void OnPointerUp(const PointerEvent& event);
    Routine mainMenuloader();
};

}  // namespace tw
