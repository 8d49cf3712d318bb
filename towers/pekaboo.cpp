#include "towers/pekaboo.h"

#include "level/Gmanager.h"
#include "platform/object/Object.h"
#include "towers/Widgets.h"
#include "waves/waveSpawner.h"

namespace tw {

void pekaboo::Start() {
    if (!waveReached()) setShown(me, false);
    StartCoroutine(watchWaves());
}

void pekaboo::OnDisable() {
    if (!gameObject().isBeingDestroyed()) Object::Destroy(&gameObject());
}

bool pekaboo::waveReached() const {
    const waveSpawner* spawner = WS.get();
    return spawner && spawner->waveIndex == waveToApear;
}

Routine pekaboo::watchWaves() {
    while (!Gmanager::gameEnded && !isActive) {
        if (waveReached()) {
            setShown(me, true);
            isActive = true;
        } else {
            setShown(me, false);
        }
        co_await wait(waitTime);
    }
}

}  // namespace tw
