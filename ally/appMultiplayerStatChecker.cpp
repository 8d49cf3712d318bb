#include "ally/appMultiplayerStatChecker.h"

#include "ally/multiPlayerSceneManager.h"

namespace tw {

void appMultiplayerStatChecker::OnApplicationPause(bool paused) {
    if (paused) leaveLevel();
}

// Losing focus leaves the level. Gaining it does not: it either follows a
// loss that has already ended the level, or it is the window getting its
// first focus as it opens, which must not end the level at once.
void appMultiplayerStatChecker::OnApplicationFocus(bool focused) {
    if (!focused) leaveLevel();
}

void appMultiplayerStatChecker::leaveLevel() {
    if (multiPlayerSceneManager* manager = MPSM.get()) manager->startLeaving();
}

}  // namespace tw
