#include "ally/appMultiplayerStatChecker.h"

#include "ally/multiPlayerSceneManager.h"

namespace tw {

void appMultiplayerStatChecker::OnApplicationPause(bool paused) {
    if (paused) leaveLevel();
}

void appMultiplayerStatChecker::OnApplicationFocus(bool) { leaveLevel(); }

void appMultiplayerStatChecker::leaveLevel() {
    if (multiPlayerSceneManager* manager = MPSM.get()) manager->startLeaving();
}

}  // namespace tw
