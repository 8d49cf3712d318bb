/*
 * Awake forwards to two linked objects, skipping a reference that is empty.
 */
#include "menus/settingsUpdater.h"

namespace tw {

void settingsUpdater::Awake() {
    if (settings* panel = sets.get()) panel->openEyes();
    if (levelSelector* selector = LS.get()) selector->CurrentSeasonLevUpdateUnlock();
}

}  // namespace tw
