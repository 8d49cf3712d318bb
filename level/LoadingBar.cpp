/*
 * Coroutine that shows a loading panel, polls an asynchronous load to move the bar, and hides the
 * panel only if the load ended with an error.
 */
#include "level/LoadingBar.h"

#include "platform/ui/Hud.h"

#include <algorithm>

namespace tw {

// A progress of 0.45 gives 0.5; anything above 0.9 stays at 1.
float LoadingBar::barValue(float progress) { return std::clamp(progress / holdProgress, 0.0f, 1.0f); }

Routine LoadingBar::follow(std::shared_ptr<AsyncOperation> load, Ref<GameObject> loadingUI, Ref<Slider> progressBar,
                           float refreshRate) {
    hud::show(loadingUI, true);
    while (!load->isDone()) {
        hud::setValue(progressBar, barValue(load->progress()));
        co_await wait(refreshRate);
    }
    if (!load->error().empty()) hud::show(loadingUI, false);
}

}  // namespace tw
