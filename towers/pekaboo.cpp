/*
 * Polls the wave spawner every waitTime seconds, shows the object when the awaited wave is
 * current, and then stops polling. The wave index is compared for equality, so waitTime must stay
 * shorter than a wave.
 */
#include "towers/pekaboo.h"

#include "core/levelRelay.h"
#include "platform/object/Object.h"
#include "platform/ui/Hud.h"
#include "waves/waveSpawner.h"

namespace tw {

void pekaboo::Start() {
    if (!waveReached()) hud::show(me, false);
    StartCoroutine(watchWaves());
}

void pekaboo::OnDisable() {
    // Destruction may disable the object too; the check avoids a second Destroy then.
    if (!gameObject().isBeingDestroyed()) Object::Destroy(&gameObject());
}

bool pekaboo::waveReached() const {
    const waveSpawner* spawner = WS.get();
    return spawner && spawner->waveIndex == waveToApear;
}

Routine pekaboo::watchWaves() {
    while (!levelRelay::gameEnded && !isActive) {
        if (waveReached()) {
            hud::show(me, true);
            isActive = true;
        } else {
            hud::show(me, false);
        }
        co_await wait(waitTime);
    }
}

}  // namespace tw
