/*
 * Keeps each started coroutine in a slot of a task table and resumes it when its wait is over.
 * start runs a routine at once up to its first wait; the awaitable then calls suspend, which files
 * an entry in the timed heap, the polled list or the end-of-frame list. runDue and runEndOfFrame
 * gather the entries that still name a current wait, sort them by start order, and resume or
 * refile each one. Stopping a task does not search these queues: its entries go stale and are
 * dropped when next read.
 */
#include "platform/time/RoutineScheduler.h"

#include "platform/object/Behaviour.h"
#include "platform/object/BehaviourType.h"
#include "platform/engine/Engine.h"
#include "platform/time/FrameClock.h"
#include "platform/object/GameObject.h"
#include "platform/system/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tw {

namespace {
// The heap's order: the earliest time on top.
bool later(const auto& a, const auto& b) { return a.resumeAt > b.resumeAt; }
// Start numbers are unique, so two different tasks never tie and the resume order does not depend
// on the sort.
bool startedEarlier(const auto& a, const auto& b) { return a.started < b.started; }
}  // namespace

void suspendRoutine(std::uint32_t task, std::coroutine_handle<> leaf, const RoutineWait& wait) {
    Engine::current().routines().suspend(task, leaf, wait);
}

// Slot 0 is a placeholder: index 0 means "no routine" in a RoutineId and "end of list" in the
// owner links.
RoutineScheduler::RoutineScheduler(const FrameClock& clock) : clock_(clock), tasks_(1) {}

RoutineScheduler::~RoutineScheduler() { clear(); }

RoutineId RoutineScheduler::start(Behaviour& owner, Routine routine) {
    if (!routine.valid() || routine.done()) return {};
    if (!owner.gameObject().activeInHierarchy() || owner.isBeingDestroyed()) {
        Log::warning("routine of " + owner.behaviourType().name() + " on '" + owner.gameObject().name() +
                     "' not started: the object is inactive or being destroyed");
        return {};
    }
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(tasks_.size());
        tasks_.emplace_back();
    }
    Task& t = tasks_[index];
    t.root = std::move(routine);
    // Must be set before the first resume, because the awaitables read the task index from the
    // promise to report their wait.
    t.root.handle().promise().task = index;
    t.leaf = t.root.handle();
    t.owner = owner.handle();
    t.ownerEpoch = owner.routineEpoch_;
    t.started = ++started_;
    t.live = true;
    link(index, owner);
    // Taken before the first run: a routine that finishes without waiting is ended inside resume,
    // which raises the generation, so the id returned is already stale.
    const RoutineId id{index, t.generation};
    resume(index);
    return id;
}

// Inserts at the head of the owner's list. With 5 as the only entry, linking 8 makes firstRoutine_
// 8, the next of 8 is 5 and the previous of 5 is 8.
void RoutineScheduler::link(std::uint32_t index, Behaviour& owner) {
    Task& t = tasks_[index];
    t.ownerObject = &owner;
    t.prevOfOwner = 0;
    t.nextOfOwner = owner.firstRoutine_;
    if (t.nextOfOwner) tasks_[t.nextOfOwner].prevOfOwner = index;
    owner.firstRoutine_ = index;
}

void RoutineScheduler::unlink(std::uint32_t index) {
    Task& t = tasks_[index];
    // A running task unlinked by stopAllOf comes through here again when end is called, so the
    // second call must do nothing.
    if (!t.ownerObject) return;
    if (t.prevOfOwner) tasks_[t.prevOfOwner].nextOfOwner = t.nextOfOwner;
    else t.ownerObject->firstRoutine_ = t.nextOfOwner;
    if (t.nextOfOwner) tasks_[t.nextOfOwner].prevOfOwner = t.prevOfOwner;
    t.ownerObject = nullptr;
    t.prevOfOwner = t.nextOfOwner = 0;
}

RoutineScheduler::Task* RoutineScheduler::find(RoutineId id) {
    if (!id || id.index >= tasks_.size()) return nullptr;
    Task& t = tasks_[id.index];
    // The live test matters besides the generation: a task stopped while running keeps its
    // generation until it suspends, yet must already count as stopped.
    return t.generation == id.generation && t.live ? &t : nullptr;
}

void RoutineScheduler::stop(RoutineId id) {
    if (Task* t = find(id)) {
        // A coroutine may only be destroyed while suspended, so here the flag is cleared and
        // resume ends the task when control returns to it.
        if (t->running) t->live = false;  // ended once it suspends
        else end(id.index);
    }
}

// Takes the first of the owner's list until none is left (ending one may end
// another of the same owner).
void RoutineScheduler::stopAllOf(Behaviour& owner) {
    while (const std::uint32_t first = owner.firstRoutine_) {
        if (tasks_[first].running) {
            tasks_[first].live = false;  // ended once it suspends
            // Without this the same task would stay at the head of the list and the loop would not
            // finish.
            unlink(first);
        } else {
            end(first);
        }
    }
}

bool RoutineScheduler::isRunning(RoutineId id) const {
    return const_cast<RoutineScheduler*>(this)->find(id) != nullptr;
}

std::size_t RoutineScheduler::count() const {
    return static_cast<std::size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](const Task& t) { return t.live; }));
}

void RoutineScheduler::suspend(std::uint32_t task, std::coroutine_handle<> leaf, const RoutineWait& wait) {
    Task& t = tasks_.at(task);
    // Inside nested routines this is the innermost coroutine, the one to resume; when it returns,
    // its continuation carries on with the routine awaiting it.
    t.leaf = leaf;
    t.wait = wait;
    t.frame = clock_.frameCount();
    // The number is unique across all tasks, so an entry left from an earlier wait cannot match,
    // even after its slot has been reused.
    t.stamp = ++stamp_;
    if (wait.kind == RoutineWait::Kind::Seconds) t.resumeAt = clock_.frameTime() + wait.seconds;
    else if (wait.kind == RoutineWait::Kind::UntilTime) t.resumeAt = wait.seconds;
    // A time that is not a number is never reached.
    const double at = std::isnan(t.resumeAt) ? std::numeric_limits<double>::infinity() : t.resumeAt;
    keepWaiting({at, t.started, t.stamp, task});
}

// Also puts back an entry that was looked at too early; it keeps its stamp and so still names the
// same wait.
void RoutineScheduler::keepWaiting(const Waiting& w) {
    switch (tasks_[w.index].wait.kind) {
        case RoutineWait::Kind::Seconds:
        case RoutineWait::Kind::UntilTime:
            timed_.push_back(w);
            std::push_heap(timed_.begin(), timed_.end(), later<Waiting, Waiting>);
            return;
        case RoutineWait::Kind::NextFrame:
        case RoutineWait::Kind::Condition:
            polled_.push_back(w);
            return;
        case RoutineWait::Kind::EndOfFrame:
            endOfFrame_.push_back(w);
            return;
    }
}

bool RoutineScheduler::waitingOn(const Waiting& w) const {
    const Task& t = tasks_[w.index];
    return t.live && !t.running && t.stamp == w.stamp;
}

// Goes through the handle, which can resolve to null, and not through ownerObject. A changed epoch
// rejects the task even if the owner is active again.
bool RoutineScheduler::ownerOk(const Task& t) const {
    const auto* owner = static_cast<const Behaviour*>(resolveHandle(t.owner));
    return owner && !owner->isBeingDestroyed() && owner->routineEpoch_ == t.ownerEpoch &&
           owner->gameObject().activeInHierarchy();
}

bool RoutineScheduler::due(Task& t, std::uint64_t frame, double now) {
    // A wait made in this frame is not due in it, even when its time has been reached: wait(0) in
    // frame 7 resumes in frame 8 at the earliest.
    if (t.frame >= frame) return false;
    switch (t.wait.kind) {
        case RoutineWait::Kind::Seconds:
        case RoutineWait::Kind::UntilTime:
            // Same tolerance as in collectTimed, so an entry taken from the heap is held back only
            // by the frame test. A wait of 0.5 begun at 10.0 is due from 10.499999.
            return now >= t.resumeAt - 1e-6;
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::Condition:
            return t.wait.condition(t.wait.context);
        case RoutineWait::Kind::EndOfFrame:
            return false;
    }
    return false;
}

// The timed waits whose time has come leave the heap.
void RoutineScheduler::collectTimed(double now) {
    while (!timed_.empty() && now >= timed_.front().resumeAt - 1e-6) {
        std::pop_heap(timed_.begin(), timed_.end(), later<Waiting, Waiting>);
        // Entries of stopped tasks leave the heap here, once their time has come.
        if (waitingOn(timed_.back())) candidates_.push_back(timed_.back());
        timed_.pop_back();
    }
}

void RoutineScheduler::collectPolled() {
    for (const Waiting& w : polled_)
        if (waitingOn(w)) candidates_.push_back(w);
    // Emptied before anything resumes, so that conditions still false and new waits can be filed
    // for the next pass.
    polled_.clear();
}

void RoutineScheduler::runDue() {
    const std::uint64_t frame = clock_.frameCount();
    const double now = clock_.frameTime();
    candidates_.clear();
    collectTimed(now);
    collectPolled();
    // Timed and polled waits were gathered separately; sorting merges them into one start order.
    std::sort(candidates_.begin(), candidates_.end(), startedEarlier<Waiting, Waiting>);
    resumeDue(frame, now);
}

// In start order; a task stopped or ended by one resumed before it is skipped.
void RoutineScheduler::resumeDue(std::uint64_t frame, double now) {
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        const Waiting w = candidates_[i];
        if (!waitingOn(w)) continue;
        Task& t = tasks_[w.index];
        // Checked before due, so a condition is not called for an owner that is gone or inactive.
        if (!ownerOk(t)) {
            end(w.index);
            continue;
        }
        bool isDue = false;
        try {
            isDue = due(t, frame, now);
        } catch (const std::exception& ex) {
            Log::error(std::string("routine condition failed: ") + ex.what());
            end(w.index);
            continue;
        }
        if (isDue) resume(w.index);
        else keepWaiting(w);
    }
    candidates_.clear();
}

void RoutineScheduler::runEndOfFrame() {
    // Waits filed during this pass get higher stamps and land in the emptied endOfFrame_, so a
    // routine that loops on endOfFrame() runs once per pass.
    const std::uint64_t pass = ++stamp_;
    candidates_.clear();
    for (const Waiting& w : endOfFrame_)
        if (waitingOn(w)) candidates_.push_back(w);
    endOfFrame_.clear();
    std::sort(candidates_.begin(), candidates_.end(), startedEarlier<Waiting, Waiting>);
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        const Waiting w = candidates_[i];
        if (!waitingOn(w)) continue;
        if (!ownerOk(tasks_[w.index])) end(w.index);
        else if (tasks_[w.index].stamp < pass) resume(w.index);
        else keepWaiting(w);
    }
    candidates_.clear();
}

void RoutineScheduler::resume(std::uint32_t index) {
    tasks_[index].running = true;
    tasks_[index].leaf.resume();  // may start other routines and grow tasks_
    // Looked up again after the call, since a reference taken before it would dangle if tasks_ had
    // grown.
    Task& t = tasks_[index];
    t.running = false;
    const auto& promise = t.root.handle().promise();
    // A finished root stays suspended at its final point, so its promise and stored exception can
    // still be read until end destroys the frame.
    if (t.root.done() && promise.error) {
        const auto* owner = static_cast<const Behaviour*>(resolveHandle(t.owner));
        std::string where = owner ? owner->behaviourType().name() + " on '" + owner->gameObject().name() + "'" : "?";
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& ex) {
            Log::error("routine of " + where + ": " + ex.what());
        } catch (...) {
            Log::error("routine of " + where + ": unknown exception");
        }
    }
    if (t.root.done() || !t.live) end(index);
}

void RoutineScheduler::end(std::uint32_t index) {
    Task& t = tasks_[index];
    t.live = false;
    // Makes every id handed out for this run of the slot stale.
    ++t.generation;
    unlink(index);
    // Held in a local so that destructors of the coroutine's own variables run last, when the slot
    // is already unlinked and on the free list.
    Routine finished = std::move(t.root);  // destroys the coroutine frames on return
    t.leaf = {};
    free_.push_back(index);
}

void RoutineScheduler::clear() {
    for (std::uint32_t i = 1; i < tasks_.size(); ++i)
        if (tasks_[i].live) end(i);
    timed_.clear();
    polled_.clear();
    endOfFrame_.clear();
}

}  // namespace tw
