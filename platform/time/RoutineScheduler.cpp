#include "platform/time/RoutineScheduler.h"

#include "platform/object/Behaviour.h"
#include "platform/object/BehaviourType.h"
#include "platform/engine/Engine.h"
#include "platform/time/FrameClock.h"
#include "platform/object/GameObject.h"
#include "platform/object/KeepRoom.h"
#include "platform/system/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tw {

namespace {
// The heap's order: the earliest time on top.
bool later(const auto& a, const auto& b) { return a.resumeAt > b.resumeAt; }
bool startedEarlier(const auto& a, const auto& b) { return a.started < b.started; }
// The pass's order: the earliest started on top.
bool startedLater(const auto& a, const auto& b) { return a.started > b.started; }

// A slot from the free list, else a new one at the end.
template <class Slots>
std::uint32_t takeSlot(Slots& slots, std::vector<std::uint32_t>& free) {
    if (free.empty()) {
        slots.emplace_back();
        return static_cast<std::uint32_t>(slots.size() - 1);
    }
    const std::uint32_t index = free.back();
    free.pop_back();
    return index;
}
}  // namespace

void suspendRoutine(std::uint32_t task, std::coroutine_handle<> leaf, const RoutineWait& wait) {
    Engine::current().routines().suspend(task, leaf, wait);
}

RoutineScheduler::RoutineScheduler(const FrameClock& clock)
    : clock_(clock), tasks_(1), chains_(1), groups_(1), calls_(1) {}

RoutineScheduler::~RoutineScheduler() { clear(); }

bool RoutineScheduler::mayStartOn(Behaviour& owner) const {
    if (owner.gameObject().activeInHierarchy() && !owner.isBeingDestroyed()) return true;
    Log::warning("routine of " + owner.behaviourType().name() + " on '" + owner.gameObject().name() +
                 "' not started: the object is inactive or being destroyed");
    return false;
}

// A fresh task of `owner`, linked in its list, next in start order.
std::uint32_t RoutineScheduler::newTask(Behaviour& owner) {
    const std::uint32_t index = takeSlot(tasks_, free_);
    // Every group has a task, so the groups (and their free list) take their
    // room when the tasks do, and so does the timer heap: it holds one wait
    // per group, and a level that replaces its ants as they die adds a group
    // per frame of spawns. Such a level then allocates for none of them.
    if (groups_.capacity() < tasks_.capacity()) {
        groups_.reserve(tasks_.capacity());
        freeGroups_.reserve(tasks_.capacity());
        timed_.reserve(tasks_.capacity());
    }
    Task& t = tasks_[index];
    t.owner = owner.handle();
    t.ownerEpoch = owner.routineEpoch_;
    t.started = ++started_;
    t.live = true;
    link(index, owner);
    return index;
}

RoutineId RoutineScheduler::start(Behaviour& owner, Routine routine) {
    if (!routine.valid() || routine.done() || !mayStartOn(owner)) return {};
    const std::uint32_t index = newTask(owner);
    const std::uint32_t chain = takeSlot(chains_, freeChains_);
    tasks_[index].chain = chain;
    Chain& c = chains_[chain];
    c.stamp = ++stamp_;  // no wait left in a list from the slot's last chain names it
    c.root = std::move(routine);
    c.root.handle().promise().task = index;
    c.leaf = c.root.handle();
    const RoutineId id{index, tasks_[index].generation};
    resume(index);
    return id;
}

// The first look is made at once, as a routine runs up to its first wait.
RoutineId RoutineScheduler::startCheck(Behaviour& owner, const SharedCheck& check) {
    if (!mayStartOn(owner)) return {};
    if (check.ends()) {
        try {
            check.then(owner);
        } catch (...) {
            reportFailure(owner.handle(), std::current_exception());
        }
        return {};
    }
    const std::uint32_t index = newTask(owner);
    const double resumeAt = clock_.frameTime() + static_cast<double>(check.interval());
    join(groupFor(joinableCheck_, &check, 0, resumeAt), index);
    return {index, tasks_[index].generation};
}

// The member joins before its first call, so that calls started by that
// call come after it in the group, as they do in start order.
RoutineId RoutineScheduler::startRepeating(Behaviour& owner, std::function<void()> call, double first, float rate) {
    if (!mayStartOn(owner)) return {};
    const std::uint32_t index = newTask(owner);
    const std::uint32_t slot = takeSlot(calls_, freeCalls_);
    calls_[slot] = std::move(call);
    tasks_[index].call = slot;
    const RoutineId id{index, tasks_[index].generation};
    const bool callNow = !(first > clock_.frameTime());
    join(groupFor(joinableRepeating_, nullptr, rate, callNow ? first + static_cast<double>(rate) : first), index);
    if (callNow) callRepeating(index);
    return id;
}

std::uint32_t RoutineScheduler::groupFor(Joinable& last, const SharedCheck* check, float rate, double resumeAt) {
    const std::uint64_t frame = clock_.frameCount();
    if (last.group) {
        const Group& g = groups_[last.group];
        if (g.stamp == last.stamp && g.check == check && g.rate == rate && g.frame == frame && g.resumeAt == resumeAt)
            return last.group;
    }
    const std::uint32_t index = takeSlot(groups_, freeGroups_);
    Group& g = groups_[index];
    g.check = check;
    g.rate = rate;
    g.resumeAt = resumeAt;
    g.frame = frame;
    g.stamp = ++stamp_;
    last = {index, g.stamp};
    return index;
}

// Members join in start order; the first one puts the group in the heap.
void RoutineScheduler::join(std::uint32_t group, std::uint32_t task) {
    Group& g = groups_[group];
    Task& t = tasks_[task];
    t.group = group;
    t.prevInGroup = g.last;
    t.nextInGroup = 0;
    if (g.last) tasks_[g.last].nextInGroup = task;
    else g.first = task;
    g.last = task;
    if (++g.live > 1) return;
    const double at = std::isnan(g.resumeAt) ? std::numeric_limits<double>::infinity() : g.resumeAt;
    keepWaiting({at, t.started, g.stamp, 0, group});
}

// A group left empty goes at once (one in the middle of its look, after it).
void RoutineScheduler::leaveGroup(std::uint32_t task) {
    Task& t = tasks_[task];
    Group& g = groups_[std::exchange(t.group, 0)];
    if (t.prevInGroup) tasks_[t.prevInGroup].nextInGroup = t.nextInGroup;
    else g.first = t.nextInGroup;
    if (t.nextInGroup) tasks_[t.nextInGroup].prevInGroup = t.prevInGroup;
    else g.last = t.prevInGroup;
    if (g.cursor == task) g.cursor = t.nextInGroup;
    t.prevInGroup = t.nextInGroup = 0;
    if (--g.live == 0 && !g.looking) releaseGroup(static_cast<std::uint32_t>(&g - groups_.data()));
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
    const Task& t = tasks_.at(task);
    Chain& c = chains_[t.chain];
    c.leaf = leaf;
    c.wait = wait;
    c.frame = clock_.frameCount();
    c.stamp = ++stamp_;
    if (wait.kind == RoutineWait::Kind::Seconds) c.resumeAt = clock_.frameTime() + wait.seconds;
    else if (wait.kind == RoutineWait::Kind::UntilTime) c.resumeAt = wait.seconds;
    // A time that is not a number is never reached.
    const double at = std::isnan(c.resumeAt) ? std::numeric_limits<double>::infinity() : c.resumeAt;
    keepWaiting({at, t.started, c.stamp, task});
}

void RoutineScheduler::keepWaiting(const Waiting& w) {
    if (w.group) {
        timed_.push_back(w);
        std::push_heap(timed_.begin(), timed_.end(), later<Waiting, Waiting>);
        return;
    }
    switch (chains_[tasks_[w.index].chain].wait.kind) {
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
    if (w.group) return groups_[w.group].stamp == w.stamp;
    const Task& t = tasks_[w.index];
    return t.live && !t.running && t.chain && chains_[t.chain].stamp == w.stamp;
}

// A linked task's owner is the behaviour it was started on: removal ends an
// owner's tasks before its handle turns stale, so the table is read only for
// a task no longer linked.
bool RoutineScheduler::ownerOk(const Task& t) const {
    const Behaviour* owner = t.ownerObject ? t.ownerObject : static_cast<const Behaviour*>(resolveHandle(t.owner));
    return owner && !owner->isBeingDestroyed() && owner->routineEpoch_ == t.ownerEpoch &&
           owner->gameObject().activeInHierarchy();
}

bool RoutineScheduler::due(const Chain& c, std::uint64_t frame, double now) const {
    if (c.frame >= frame) return false;
    switch (c.wait.kind) {
        case RoutineWait::Kind::Seconds:
        case RoutineWait::Kind::UntilTime:
            return now >= c.resumeAt - 1e-6;
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::Condition:
            return c.wait.condition(c.wait.context);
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
    keepRoom(candidates_, tasks_.size());
    collectTimed(now);
    collectPolled();
    resumeDue(frame, now);
}

// In start order (the candidates make a heap by it, as a group goes back in at
// its next member); a task stopped or ended by one resumed before it is skipped.
void RoutineScheduler::resumeDue(std::uint64_t frame, double now) {
    std::make_heap(candidates_.begin(), candidates_.end(), startedLater<Waiting, Waiting>);
    while (!candidates_.empty()) {
        std::pop_heap(candidates_.begin(), candidates_.end(), startedLater<Waiting, Waiting>);
        const Waiting w = candidates_.back();
        candidates_.pop_back();
        if (!waitingOn(w)) continue;
        if (w.group) lookAt(w, frame, now);
        else resumeIfDue(w, frame, now);
    }
}

void RoutineScheduler::resumeIfDue(const Waiting& w, std::uint64_t frame, double now) {
    Task& t = tasks_[w.index];
    if (!ownerOk(t)) {
        end(w.index);
        return;
    }
    bool isDue = false;
    try {
        isDue = due(chains_[t.chain], frame, now);
    } catch (const std::exception& ex) {
        Log::error(std::string("routine condition failed: ") + ex.what());
        end(w.index);
        return;
    }
    if (isDue) resume(w.index);
    else keepWaiting(w);
}

// In order up to the next candidate of the pass. Shared checks: once the
// condition holds, each member in turn runs `then` and ends (the condition is
// looked at again after each, as `then` may change it); while it does not,
// they are passed over. Repeating calls: each member whose owner is still
// there is called, the others end.
void RoutineScheduler::lookAt(Waiting w, std::uint64_t frame, double now) {
    const std::uint32_t group = w.group;
    if (!groups_[group].looking) {
        Group& g = groups_[group];
        if (g.frame >= frame || !(now >= g.resumeAt - 1e-6)) {
            keepWaiting(w);
            return;
        }
        g.looking = true;
        g.cursor = g.first;
    }
    const std::uint64_t next = candidates_.empty() ? std::numeric_limits<std::uint64_t>::max() : candidates_.front().started;
    for (;;) {
        Group& g = groups_[group];  // `then` may start checks and move the groups
        if (!g.cursor || tasks_[g.cursor].started >= next) break;
        const SharedCheck* check = g.check;
        if (check && !check->ends()) {
            passOver(g, next);
            break;
        }
        const std::uint32_t member = g.cursor;
        g.cursor = tasks_[member].nextInGroup;
        if (check) finishCheck(member);
        else if (ownerOk(tasks_[member])) callRepeating(member);
        else end(member);
    }
    if (const std::uint32_t cursor = groups_[group].cursor) {
        w.started = tasks_[cursor].started;
        candidates_.push_back(w);
        std::push_heap(candidates_.begin(), candidates_.end(), startedLater<Waiting, Waiting>);
        return;
    }
    regroup(group, frame, now);
}

void RoutineScheduler::passOver(Group& g, std::uint64_t next) {
    if (tasks_[g.last].started < next) {
        g.cursor = 0;
        return;
    }
    while (g.cursor && tasks_[g.cursor].started < next) g.cursor = tasks_[g.cursor].nextInGroup;
}

void RoutineScheduler::finishCheck(std::uint32_t task) {
    Task& t = tasks_[task];
    if (t.live && ownerOk(t)) {
        const SharedCheck& check = *groups_[t.group].check;
        t.running = true;
        try {
            check.then(*static_cast<Behaviour*>(resolveHandle(t.owner)));
        } catch (...) {
            reportFailure(tasks_[task].owner, std::current_exception());
        }
        tasks_[task].running = false;
    }
    end(task);
}

void RoutineScheduler::callRepeating(std::uint32_t task) {
    tasks_[task].running = true;
    bool failed = false;
    try {
        calls_[tasks_[task].call]();
    } catch (const std::exception& e) {
        Log::error(std::string("invoked call failed: ") + e.what());
    } catch (...) {
        reportFailure(tasks_[task].owner, std::current_exception());
        failed = true;
    }
    Task& t = tasks_[task];
    t.running = false;
    if (failed || !t.live) end(task);
}

// After a look at all its members: the group waits again (repeating calls on
// their fixed schedule), or goes if none is left.
void RoutineScheduler::regroup(std::uint32_t group, std::uint64_t frame, double now) {
    Group& g = groups_[group];
    g.looking = false;
    if (g.live == 0) {
        releaseGroup(group);
        return;
    }
    g.frame = frame;
    g.stamp = ++stamp_;
    g.resumeAt = g.check ? now + static_cast<double>(g.check->interval()) : g.resumeAt + static_cast<double>(g.rate);
    const double at = std::isnan(g.resumeAt) ? std::numeric_limits<double>::infinity() : g.resumeAt;
    keepWaiting({at, tasks_[g.first].started, g.stamp, 0, group});
}

void RoutineScheduler::releaseGroup(std::uint32_t group) {
    Group& g = groups_[group];
    g.check = nullptr;
    g.rate = 0;
    g.first = g.last = g.cursor = 0;
    g.stamp = ++stamp_;
    freeGroups_.push_back(group);
}

void RoutineScheduler::runEndOfFrame() {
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
        else if (chains_[tasks_[w.index].chain].stamp < pass) resume(w.index);
        else keepWaiting(w);
    }
    candidates_.clear();
}

void RoutineScheduler::resume(std::uint32_t index) {
    tasks_[index].running = true;
    const std::coroutine_handle<> leaf = chains_[tasks_[index].chain].leaf;
    leaf.resume();  // may start other routines and grow tasks_ and chains_
    Task& t = tasks_[index];
    t.running = false;
    const Routine& root = chains_[t.chain].root;
    if (root.done() && root.handle().promise().error) reportFailure(t.owner, root.handle().promise().error);
    if (root.done() || !t.live) end(index);
}

void RoutineScheduler::reportFailure(Handle ownerHandle, const std::exception_ptr& error) {
    const auto* owner = static_cast<const Behaviour*>(resolveHandle(ownerHandle));
    const std::string where = owner ? owner->behaviourType().name() + " on '" + owner->gameObject().name() + "'" : "?";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& ex) {
        Log::error("routine of " + where + ": " + ex.what());
    } catch (...) {
        Log::error("routine of " + where + ": unknown exception");
    }
}

void RoutineScheduler::end(std::uint32_t index) {
    Task& t = tasks_[index];
    t.live = false;
    ++t.generation;
    if (t.group) leaveGroup(index);
    unlink(index);
    Routine finished;  // destroys the coroutine frames on return
    std::function<void()> call;  // and a repeating call's function
    if (const std::uint32_t chain = std::exchange(t.chain, 0)) {
        finished = std::move(chains_[chain].root);
        chains_[chain].leaf = {};
        freeChains_.push_back(chain);
    }
    if (const std::uint32_t slot = std::exchange(t.call, 0)) {
        call = std::exchange(calls_[slot], nullptr);
        freeCalls_.push_back(slot);
    }
    free_.push_back(index);
}

void RoutineScheduler::clear() {
    for (std::uint32_t i = 1; i < tasks_.size(); ++i)
        if (tasks_[i].live) end(i);
    timed_.clear();
    polled_.clear();
    endOfFrame_.clear();
    joinableCheck_ = {};
    joinableRepeating_ = {};
}

}  // namespace tw
