/*
 * Polls one spot until the level ends. Once it is found occupied, the marker is hidden and this
 * object destroyed, so emptying the spot later brings no marker back.
 */
#include "towers/I_go_hide.h"

#include "core/levelRelay.h"
#include "platform/object/Object.h"
#include "platform/ui/Hud.h"
#include "towers/nodes.h"

namespace tw {

void I_go_hide::Start() {
    if (spotIsEmpty()) hud::show(me, true);
    StartCoroutine(watchSpot());
}

bool I_go_hide::spotIsEmpty() const {
    const nodes* spot = myNode.get();
    // A missing spot counts as empty.
    return !spot || spot->isEmpty();
}

Routine I_go_hide::watchSpot() {
    while (!levelRelay::gameEnded) {
        if (!spotIsEmpty()) {
            hud::show(me, false);
            Object::Destroy(&gameObject());
            co_return;
        }
        hud::show(me, true);
        co_await wait(waitTime);
    }
}

}  // namespace tw
