/*
 * Each startCorot call starts its own routine, so the delay counts from that call.
 */
#include "menus/tutGoldSpawner.h"

#include "platform/ui/Hud.h"

namespace tw {

void tutGoldSpawner::startCorot() { StartCoroutine(showGoldAnt()); }

Routine tutGoldSpawner::showGoldAnt() {
    co_await wait(goldAntDelay);
    hud::show(GoldAnt, true);
}

}  // namespace tw
