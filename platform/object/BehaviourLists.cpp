/*
 * Moves behaviours from the start queue into per-type lists and runs the frame hooks over those
 * lists. Start numbers rise steadily, so each list stays sorted by them, and removal relies on
 * that. Removal has two steps: leave() notes what is going, then compact() erases it. The
 * behaviours must still exist when compact() runs, because it reads through their pointers.
 */
#include "platform/object/BehaviourLists.h"

#include "platform/object/BehaviourType.h"

#include <algorithm>

namespace tw {

namespace {
// Gives instances() something to return by reference for a type that has no list yet.
const std::vector<Behaviour*> noInstances;
}

void BehaviourLists::queueStart(Behaviour& b) {
    if (b.started_ || b.queuedForStart_) return;
    b.queuedForStart_ = true;
    queue_.push_back(&b);
}

void BehaviourLists::runStarts() {
    if (queue_.empty()) return;
    // Swapping lets Start hooks queue more behaviours into queue_ without disturbing the loop over
    // starting_.
    starting_.swap(queue_);
    for (Behaviour* b : starting_) {
        // Cleared even for those skipped below, or queueStart would refuse them later.
        b->queuedForStart_ = false;
        if (b->isBeingDestroyed() || b->started_ || !b->isActiveAndEnabled()) continue;
        b->started_ = true;
        b->startOrder_ = ++started_;
        // Joining before the hook means the behaviour is already among instances() when its own
        // Start runs.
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

void BehaviourLists::leave(const Behaviour& b) {
    if (b.queuedForStart_) queueLeft_ = true;
    if (!b.started_) return;
    const std::uint32_t id = b.typeId();
    // noneLeft is the largest value, so std::min always replaces it, and the type is listed once.
    // If orders 7 and then 4 leave, leftFrom_ becomes 7, then 4.
    if (leftFrom_[id] == noneLeft) leftTypes_.push_back(id);
    leftFrom_[id] = std::min(leftFrom_[id], b.startOrder_);
}

void BehaviourLists::compact() {
    const auto dying = [](Behaviour* b) { return b->isBeingDestroyed(); };
    for (const std::uint32_t id : leftTypes_) {
        auto& list = byType_[id];
        // Entries before the earliest leaver need no check: with orders 1, 3, 6, 9 and leftFrom_
        // at 6, only 6 and 9 are tested. remove_if keeps the survivors in order.
        const auto from = std::lower_bound(list.begin(), list.end(), leftFrom_[id],
                                           [](const Behaviour* b, std::uint64_t order) { return b->startOrder_ < order; });
        list.erase(std::remove_if(from, list.end(), dying), list.end());
        leftFrom_[id] = noneLeft;
    }
    leftTypes_.clear();
    if (queueLeft_) std::erase_if(queue_, dying);
    queueLeft_ = false;
}

const std::vector<Behaviour*>& BehaviourLists::instances(const BehaviourType& type) const {
    return type.id() < byType_.size() ? byType_[type.id()] : noInstances;
}

void BehaviourLists::join(Behaviour& b) {
    const BehaviourType& type = b.behaviourType();
    const std::uint32_t id = type.id();
    // The three vectors grow together so that one id indexes them all; id 5 makes each six long.
    if (id >= byType_.size()) {
        byType_.resize(id + 1);
        types_.resize(id + 1, nullptr);
        leftFrom_.resize(id + 1, noneLeft);
    }
    if (!types_[id]) {
        types_[id] = &type;
        if (type.update) addType(updateTypes_, id);
        if (type.fixedUpdate) addType(fixedUpdateTypes_, id);
    }
    byType_[id].push_back(&b);
}

void BehaviourLists::addType(std::vector<std::uint32_t>& ids, std::uint32_t id) {
    // Inserting in sorted position makes types run in id order, whichever started first: adding 3
    // to 2, 5 gives 2, 3, 5.
    ids.insert(std::lower_bound(ids.begin(), ids.end(), id), id);
}

}  // namespace tw
