#include "platform/engine/Lifecycle.h"

#include "platform/object/Behaviour.h"
#include "platform/object/BehaviourLists.h"

namespace tw {

void Lifecycle::endBatch() {
    if (depth_ == 0) return;
    if (--depth_ == 0) wakeAll();
}

void Lifecycle::wakeQueued() {
    if (depth_ == 0) wakeAll();
}

// Awake for every queued behaviour on an active object, then OnEnable for
// the enabled ones; repeated while hooks queue more. Hooks run inside a batch
// of their own, so what they add waits for the next round.
void Lifecycle::wakeAll() {
    while (!pending_.empty()) {
        wave_.clear();
        wave_.swap(pending_);
        ++depth_;
        for (Behaviour* b : wave_) b->runAwake();
        for (Behaviour* b : wave_)
            if (b->runEnable()) lists_.queueStart(*b);
        --depth_;
    }
    wave_.clear();
}

void Lifecycle::setEnabled(Behaviour& b, bool enabled) {
    if (b.switchEnabled(enabled)) lists_.queueStart(b);
}

void Lifecycle::disable(Behaviour& b) { b.runDisable(); }

void Lifecycle::destroy(Behaviour& b) { b.runDestroy(); }

}  // namespace tw
