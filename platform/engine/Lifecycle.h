#pragma once
// Awake and OnEnable of behaviours as they join active objects, OnEnable and
// OnDisable as they are switched, and the batches that hold Awake back: the
// objects made inside a batch (a scene, a copied tree) all wake in one pass
// at its end, then all run OnEnable, before any of them starts.

#include <vector>

namespace tw {

class Behaviour;
class BehaviourLists;

class Lifecycle {
public:
    explicit Lifecycle(BehaviourLists& lists) : lists_(lists) {}

    // Batches nest; the outermost end wakes what was queued inside.
    void beginBatch() { ++depth_; }
    void endBatch();
    bool inBatch() const { return depth_ > 0; }

    // Queues `b` for Awake and OnEnable; `wakeQueued` runs the queue unless
    // a batch is open.
    void queue(Behaviour& b) { pending_.push_back(&b); }
    void wakeQueued();
    void wake(Behaviour& b) {
        queue(b);
        wakeQueued();
    }

    // Enabling runs OnEnable and queues Start; disabling runs OnDisable.
    void setEnabled(Behaviour& b, bool enabled);
    // OnDisable, for a behaviour whose object went inactive.
    void disable(Behaviour& b);
    // OnDisable (if due) then OnDestroy (if it woke), for a removed behaviour.
    void destroy(Behaviour& b);

private:
    void wakeAll();

    BehaviourLists& lists_;
    int depth_ = 0;
    std::vector<Behaviour*> pending_;
    // The queue being woken; the two trade buffers, so neither allocates once grown.
    std::vector<Behaviour*> wave_;
};

}  // namespace tw
