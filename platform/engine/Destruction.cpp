/*
 * Collects destroy requests and carries them out together in one later pass. A request without
 * delay marks its target and queues it; a delayed one waits in a heap and takes the same path once
 * due. The pass runs destroy hooks in waves until none queues more, then ends routines and list
 * entries, and only then takes objects apart. Game objects leave the object table last, because it
 * owns them.
 */
#include "platform/engine/Destruction.h"

#include "platform/engine/Lifecycle.h"
#include "platform/object/BehaviourLists.h"
#include "platform/object/GameObject.h"
#include "platform/object/KeepRoom.h"
#include "platform/object/ObjectTable.h"
#include "platform/physics/TagIndex.h"
#include "platform/time/FrameClock.h"
#include "platform/time/RoutineScheduler.h"

#include <algorithm>

namespace tw {

namespace {
// Reversed on purpose: the standard heap functions put the largest element in front, so "later is
// smaller" brings the earliest due time there.
bool dueLater(const auto& a, const auto& b) { return a.due > b.due; }
}  // namespace

void Destruction::destroy(Object* object, float delay) {
    if (!object || object->isBeingDestroyed()) return;
    if (delay > 0) {
        // Kept as a handle, not a pointer, since the target may be gone before its time; it stays
        // unmarked until then.
        delayed_.push_back({object->handle(), s_.clock.frameTime() + delay, ++delayedAsked_});
        std::push_heap(delayed_.begin(), delayed_.end(), dueLater<Delayed, Delayed>);
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) doom(*go);
    else {
        object->markDoomed();
        queue_.push_back({object, nullptr});
    }
}

Behaviour& Destruction::Doomed::behaviour() const { return static_cast<Behaviour&>(*object); }

void Destruction::doom(GameObject& root) {
    root.forEachInSubtree([](GameObject& go) {
        go.markDoomed();
        for (auto& b : go.behaviours()) b->markDoomed();
    });
    // One entry stands for the whole subtree.
    queue_.push_back({&root, &root});
}

void Destruction::destroyDueDelayed() {
    const double now = s_.clock.frameTime();
    // The microsecond of slack absorbs rounding: with due 2.0, a clock at 1.9999995 already
    // counts.
    while (!delayed_.empty() && !(now < delayed_.front().due - 1e-6)) {
        std::pop_heap(delayed_.begin(), delayed_.end(), dueLater<Delayed, Delayed>);
        dueNow_.push_back(delayed_.back());
        delayed_.pop_back();
    }
    // The heap yields due order. If A is asked first with 2 s and B second with 1 s, and one frame
    // covers both, B pops first and this puts A back in front.
    std::sort(dueNow_.begin(), dueNow_.end(), [](const Delayed& a, const Delayed& b) { return a.order < b.order; });
    for (const Delayed& d : dueNow_)
        if (Object* o = s_.table.resolve(d.target)) destroy(o, 0);
    dueNow_.clear();
}

void Destruction::runDestroyHooks(const Doomed& d) {
    if (d.root)
        d.root->forEachInSubtree([&](GameObject& g) {
            for (auto& b : g.behaviours()) s_.lifecycle.destroy(*b);
        });
    else s_.lifecycle.destroy(d.behaviour());
}

// Before the owners are deleted, so no routine frame outlives its owner.
void Destruction::release(Behaviour& b) {
    s_.routines.stopAllOf(b);
    s_.lists.leave(b);
}

void Destruction::release(const Doomed& d) {
    if (d.root)
        d.root->forEachInSubtree([&](GameObject& g) {
            for (auto& b : g.behaviours()) release(*b);
        });
    else release(d.behaviour());
}

// The hooks first, for everything marked (hooks may destroy more), then the
// removals.
void Destruction::removeDestroyed() {
    // Comes before the empty check, as it may be what fills the queue.
    destroyDueDelayed();
    if (queue_.empty()) return;
    // Kept buffers, borrowed (a hook that flushes again gets fresh ones).
    std::vector<Doomed> removed, wave;
    removed.swap(removedScratch_);
    wave.swap(waveScratch_);
    while (!queue_.empty()) {
        wave.clear();
        // Hooks may push to `queue_`, which would invalidate a loop running over it.
        wave.swap(queue_);
        for (const Doomed& d : wave) {
            removed.push_back(d);
            runDestroyHooks(d);
        }
    }
    for (const Doomed& d : removed) release(d);
    s_.lists.compact();
    for (const Doomed& d : removed) {
        if (d.root) removeObject(*d.root);
        else removeBehaviour(d.behaviour());
    }
    s_.tags.flushRemovals();
    dropDeadObjects();
    for (GameObject* go : dead_) s_.table.remove(*go);
    dead_.clear();
    // The buffers must go back empty, or the next pass would release these entries again.
    removed.clear();
    wave.clear();
    removedScratch_.swap(removed);
    waveScratch_.swap(wave);
    const std::size_t live = s_.objects.size();
    for (std::vector<Doomed>* list : {&queue_, &removedScratch_, &waveScratch_}) keepRoom(*list, live);
    keepRoom(dead_, live);
    keepRoom(deadInOrder_, live);
}

// The object list is in creation order: each removed object is found there
// by its sequence number, and the objects that stay are not read.
void Destruction::dropDeadObjects() {
    if (dead_.empty()) return;
    const auto sequence = [](const GameObject* go) { return go->sequence(); };
    // `dead_` is in removal order; sequences 7, 3, 5 become 3, 5, 7 for the sorted erase.
    deadInOrder_.assign(dead_.begin(), dead_.end());
    std::sort(deadInOrder_.begin(), deadInOrder_.end(),
              [&](const GameObject* a, const GameObject* b) { return sequence(a) < sequence(b); });
    s_.objects.eraseSorted(std::span<GameObject* const>(deadInOrder_), sequence);
    deadInOrder_.clear();
}

void Destruction::removeBehaviour(Behaviour& b) {
    GameObject& owner = b.gameObject();
    if (owner.isBeingDestroyed()) return;  // goes with its object
    // Before the owner lets go, while `b` is sure to exist.
    s_.table.remove(b);
    owner.removeBehaviour(b);
}

void Destruction::removeObject(GameObject& root) {
    if (Transform* parent = root.transform().parent(); parent && !parent->gameObject().isBeingDestroyed())
        root.leaveParent();
    root.forEachInSubtree([&](GameObject& go) {
        // Prototypes were never added to the tag index.
        if (!go.isPrototype()) s_.tags.removeLater(go);
        for (auto& b : go.behaviours()) s_.table.remove(*b);
        // Only collected here, so the subtree being walked stays intact.
        dead_.push_back(&go);
    });
}

}  // namespace tw
