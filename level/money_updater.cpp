/*
 * Shows the starting coins at start and again on each updateMoney call, while an endless coroutine
 * keeps the cake count current.
 */
#include "level/money_updater.h"

#include "core/player_stats.h"
#include "platform/ui/Hud.h"

namespace tw {

void money_updater::Start() {
    hud::setNumber(cakes_text, player_stats::Cupcakes);
    updateMoney();
    StartCoroutine(updater());
}

void money_updater::updateMoney() {
    if (!ps) return;
    // The second upgrade is tested first, so its amount is shown when both flags are set.
    if (player_stats::coin_upg_2) hud::setNumber(coin_text, ps->coin_upg_2_amount);
    else if (player_stats::coin_upg_1) hud::setNumber(coin_text, ps->coin_upg_1_amount);
    else hud::setNumber(coin_text, ps->startMoney);
}

Routine money_updater::updater() {
    for (;;) {
        hud::setNumber(cakes_text, player_stats::Cupcakes);
        co_await wait(cakeRefresh);
    }
}

}  // namespace tw
