/*
 * Takes behaviours from a start queue into one list per type, then runs Update and FixedUpdate
 * with a single call per type over those lists. queueStart fills the queue, runStarts drains it,
 * and leave only notes a removal until compact applies it. The noted behaviours must still exist
 * when compact runs, because it reads their type, start order and destroyed flag.
 */
#include "platform/object/BehaviourLists.h"

#include "platform/object/BehaviourType.h"
#include "platform/object/KeepRoom.h"

#include <algorithm>

namespace tw {

void BehaviourLists::queueStart(Behaviour& b) {
    if (b.started_ || b.queuedForStart_) return;
    b.queuedForStart_ = true;
    queue_.push_back(&b);
}

void BehaviourLists::runStarts() {
    if (queue_.empty()) return;
    // A Start hook may queue more behaviours; after the swap they land in queue_, not in the
    // vector being walked.
    starting_.swap(queue_);
    for (Behaviour* b : starting_) {
        // Cleared before the checks, so a behaviour skipped here can be queued again later.
        b->queuedForStart_ = false;
        if (b->isBeingDestroyed() || b->started_ || !b->isActiveAndEnabled()) continue;
        b->started_ = true;
        b->startOrder_ = ++started_;
        // startOrder_ rises with each start, so appending keeps the type's list sorted, as
        // eraseSorted in compact needs.
        join(*b);
        if (auto start = b->behaviourType().start) start(*b);
    }
    starting_.clear();
}

void BehaviourLists::runUpdate() {
    for (std::uint32_t id : updateTypes_) types_[id]->update(byType_[id]);
}

void BehaviourLists::runFixedUpdate() {
    for (std::uint32_t id : fixedUpdateTypes_) types_[id]->fixedUpdate(byType_[id]);
}

void BehaviourLists::leave(Behaviour& b) {
    if (b.queuedForStart_) queueLeft_ = true;
    if (b.started_) left_.push_back(&b);
}

// By type, then in start order (the order of each type's list).
void BehaviourLists::compact() {
    // Groups the leavers into one run per type: (type, order) pairs (2,9), (1,7), (2,4) become
    // (1,7), (2,4), (2,9).
    std::sort(left_.begin(), left_.end(), [](const Behaviour* a, const Behaviour* b) {
        return a->typeId() != b->typeId() ? a->typeId() < b->typeId() : a->startOrder_ < b->startOrder_;
    });
    const auto startOrder = [](const Behaviour* b) { return b->startOrder_; };
    std::size_t longest = 0;  // of the lists left
    for (auto run = left_.begin(); run != left_.end();) {
        const std::uint32_t id = (*run)->typeId();
        const auto next = std::find_if(run, left_.end(), [&](const Behaviour* b) { return b->typeId() != id; });
        byType_[id].eraseSorted(std::span<Behaviour* const>(run, next), startOrder);
        longest = std::max(longest, byType_[id].size());
        run = next;
    }
    left_.clear();
    keepRoom(left_, longest);
    if (queueLeft_) std::erase_if(queue_, [](Behaviour* b) { return b->isBeingDestroyed(); });
    queueLeft_ = false;
}

std::span<Behaviour* const> BehaviourLists::instances(const BehaviourType& type) const {
    // A type none of whose instances has started may have an id past the end of the table.
    if (type.id() < byType_.size()) return byType_[type.id()];
    return {};
}

void BehaviourLists::join(Behaviour& b) {
    const BehaviourType& type = b.behaviourType();
    const std::uint32_t id = type.id();
    // Ids are shared by all types, so this can leave gaps: id 5 with two entries grows the tables
    // to six, and 2 to 4 stay empty.
    if (id >= byType_.size()) {
        byType_.resize(id + 1);
        types_.resize(id + 1, nullptr);
    }
    if (!types_[id]) {
        types_[id] = &type;
        if (type.update) addType(updateTypes_, id);
        if (type.fixedUpdate) addType(fixedUpdateTypes_, id);
    }
    byType_[id].push_back(&b);
}

void BehaviourLists::addType(std::vector<std::uint32_t>& ids, std::uint32_t id) {
    ids.insert(std::lower_bound(ids.begin(), ids.end(), id), id);
}

}  // namespace tw
