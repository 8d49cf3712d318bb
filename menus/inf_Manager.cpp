/*
 * Chooses a wave spawner by the gambit win count, enables it, disables the other and gives it to
 * the level manager.
 */
#include "menus/inf_Manager.h"

#include "core/player_stats.h"
#include "platform/system/Log.h"

namespace tw {

void inf_Manager::Awake() {
    if (!WS1 || !WS2 || !GM1) {
        Log::error("inf_Manager on " + gameObject().name() + ": GM1, WS1 and WS2 must all be set");
        return;
    }
    // With winsBeforeDif at 3, counts 0 to 2 choose WS1 and 3 chooses WS2.
    const bool firstSpawner = player_stats::gambitWinCount < winsBeforeDif;
    waveSpawner& chosen = firstSpawner ? *WS1 : *WS2;
    waveSpawner& other = firstSpawner ? *WS2 : *WS1;
    chosen.setEnabled(true);
    other.setEnabled(false);
    GM1->waveS = &chosen;
}

}  // namespace tw
