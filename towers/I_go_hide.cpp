#include "towers/I_go_hide.h"

#include "level/Gmanager.h"
#include "platform/object/Object.h"
#include "towers/Widgets.h"
#include "towers/nodes.h"

namespace tw {

void I_go_hide::Start() {
    if (spotIsEmpty()) setShown(me, true);
    StartCoroutine(watchSpot());
}

bool I_go_hide::spotIsEmpty() const {
    const nodes* spot = myNode.get();
    return !spot || spot->isEmpty();
}

Routine I_go_hide::watchSpot() {
    while (!Gmanager::gameEnded) {
        if (!spotIsEmpty()) {
            setShown(me, false);
            Object::Destroy(&gameObject());
            co_return;
        }
        setShown(me, true);
        co_await wait(waitTime);
    }
}

}  // namespace tw
