#pragma once
// The loading screen every scene loader shares (the menus and the level
// manager): show the loading panel, then until the load is done set the bar to
// the load's progress scaled so that the engine's hold point 0.9 reads as a
// full bar, refreshing every `refreshRate` seconds of scaled game time. A load
// that cannot happen (unknown scene, bad file) is logged by the scene manager
// and ends at once; the panel is then hidden again so the player is not left
// in front of it.

#include "platform/scene/AsyncOperation.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/Slider.h"

#include <memory>

namespace tw {

class LoadingBar {
public:
    // The engine's load progress stops here until the new scene activates.
    static constexpr float holdProgress = 0.9f;

    // The bar's value for a load progress: clamp01(progress / 0.9).
    static float barValue(float progress);

    static Routine follow(std::shared_ptr<AsyncOperation> load, Ref<GameObject> loadingUI, Ref<Slider> progressBar,
                          float refreshRate);
};

}  // namespace tw
