#pragma once
// Per-type instance lists and the queue of behaviours waiting for Start.
// A behaviour joins its type's list when it starts (so lists change only at
// the start points of the frame, never while a hook loop walks them) and
// leaves it when it is removed at the end of a frame.

#include "platform/object/OrderedList.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tw {

class Behaviour;
class BehaviourType;

class BehaviourLists {
public:
    // Queues `b` for Start unless it started or is queued already.
    void queueStart(Behaviour& b);
    // Starts the queued behaviours that are active and enabled, in the order
    // queued. Those queued meanwhile wait for the next start point; inactive
    // or disabled ones leave the queue (enabling them queues them again).
    void runStarts();
    void runUpdate();
    void runFixedUpdate();
    // `b` is being removed: `compact` drops it from its type's list.
    void leave(Behaviour& b);
    // Drops the behaviours that left from their lists (each found by its
    // start order, the others not read, few of them moved) and from the queue.
    void compact();

    // The started instances of a type, in the order they started.
    std::span<Behaviour* const> instances(const BehaviourType& type) const;
    // The behaviours waiting for Start: every behaviour that became active
    // and enabled (created, enabled, its object activated) since the last
    // start point and has not started, with others that will leave the queue.
    const std::vector<Behaviour*>& queued() const { return queue_; }

private:
    void join(Behaviour& b);
    static void addType(std::vector<std::uint32_t>& ids, std::uint32_t id);

    std::vector<OrderedList<Behaviour>> byType_;  // indexed by BehaviourType::id()
    std::vector<const BehaviourType*> types_;      // indexed by id; null until used
    std::vector<std::uint32_t> updateTypes_;       // ids with an Update hook, ascending
    std::vector<std::uint32_t> fixedUpdateTypes_;  // ids with a FixedUpdate hook, ascending
    std::vector<Behaviour*> queue_;
    std::vector<Behaviour*> starting_;
    // Started behaviours that left since the last compact (kept, so leaving
    // allocates nothing once grown).
    std::vector<Behaviour*> left_;
    bool queueLeft_ = false;
    std::uint64_t started_ = 0;
};

}  // namespace tw
