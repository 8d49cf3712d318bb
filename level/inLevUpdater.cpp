/*
 * Copies the static player_stats counters to the texts in an endless coroutine.
 */
#include "level/inLevUpdater.h"

#include "core/player_stats.h"
#include "level/Gmanager.h"
#include "platform/ui/Hud.h"

namespace tw {

void inLevUpdater::Start() { StartCoroutine(moneyUp()); }

Routine inLevUpdater::moneyUp() {
    for (;;) {
        // Writing comes before the wait, so the texts are filled as soon as the coroutine runs.
        hud::setNumber(coin_text, player_stats::Money);
        hud::setNumber(cakes_text, player_stats::Cupcakes);
        hud::setNumber(lives_text, player_stats::lives);
        co_await wait(Gmanager::theAllChecker);
    }
}

}  // namespace tw
