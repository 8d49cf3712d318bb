/*
 * Picks a wave spawner by the player's gambit wins and hands it to the level manager. The data
 * check follows the configured links instead and covers both candidates.
 */
#include "menus/inf_Manager.h"

#include "core/player_stats.h"
#include "platform/system/Log.h"

namespace tw {

void inf_Manager::Awake() {
    // Checked before anything changes: with a reference missing, both spawners and the manager
    // stay as the scene set them.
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

std::vector<FieldProblem> inf_Manager::dataErrors(const FieldLinks& links) const {
    const auto* manager = links.targetAs<Gmanager>(*this, "GM1");
    if (!manager || !links.targetAs<waveSpawner>(*manager, "waveS")) return {};
    // Stops at the first spawner with problems, so those of WS2 appear only once WS1 has none.
    for (const char* field : {"WS1", "WS2"})
        if (auto problems = manager->endlessWith(links.targetAs<waveSpawner>(*this, field), links); !problems.empty())
            return problems;
    return {};
}

}  // namespace tw
