#pragma once
// Runs routines: each started routine is a task (a chain of coroutines, the
// innermost one waiting). Due tasks resume in the routine pass of the frame
// (waits on scaled time, conditions, next frame) or in the end-of-frame pass,
// in the order they were started. A task ends when its routine returns, when
// it is stopped, or when its owner is destroyed, deactivated or stops all its
// routines.
//
// A pass costs what is due, not what waits: timed waits sit in a heap by
// their time, so a routine waiting for seconds is not looked at until then;
// only next-frame and condition waits are looked at every frame. Each owner
// links its own tasks, so ending an owner's routines reads only those.
//
// A shared check (SharedCheck.h) is a task without a coroutine. The checks of
// one kind started in the same frame form a group with one entry in the heap;
// a due group takes its place in the pass at each member's start order, and
// while its condition does not hold it passes over its members without
// reading them. A repeating call (Behaviour::InvokeRepeating) is such a task
// too: the calls started in the same frame with the same first time and rate
// form a group that is due at the same times, and each member's call runs at
// its place in the pass, as the routine
//
//     double next = first;
//     if (next > Time::time()) co_await waitUntilTime(next);
//     for (;;) {
//         try { call(); } catch (const std::exception& e) { log it }
//         next += rate;
//         co_await waitUntilTime(next);
//     }
//
// would, without a coroutine per owner.

#include "platform/object/Handle.h"
#include "platform/time/Routine.h"
#include "platform/time/SharedCheck.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace tw {

class Behaviour;
class FrameClock;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameClock& clock);
    ~RoutineScheduler();

    RoutineId start(Behaviour& owner, Routine routine);
    // Starts `check` for `owner`; stopped and ended like a routine.
    RoutineId startCheck(Behaviour& owner, const SharedCheck& check);
    // Starts calling `call` for `owner` at `first` (scaled time; at once if
    // it has come) and then every `rate` (> 0) seconds; stopped and ended
    // like a routine.
    RoutineId startRepeating(Behaviour& owner, std::function<void()> call, double first, float rate);
    void stop(RoutineId id);
    // Ends every routine of `owner` (one that is running ends when it next
    // waits); called when it stops them all, goes inactive or is removed.
    void stopAllOf(Behaviour& owner);
    bool isRunning(RoutineId id) const;
    std::size_t count() const;

    void suspend(std::uint32_t task, std::coroutine_handle<> leaf, const RoutineWait& wait);
    // Resumes the tasks due this frame (not those that started during the pass).
    void runDue();
    void runEndOfFrame();
    void clear();

private:
    // What every task holds: its owner, its place in start order and in its
    // owner's list, and its group (a shared check) or its chain (a routine).
    // A shared check, one per ant, needs no more, so the coroutine side of a
    // routine is kept apart (Chain).
    struct Task {
        Handle owner;
        Behaviour* ownerObject = nullptr;  // while linked in its owner's list
        std::uint64_t started = 0;         // order of start
        std::uint32_t prevOfOwner = 0, nextOfOwner = 0;
        std::uint32_t ownerEpoch = 0;
        std::uint32_t generation = 1;
        std::uint32_t chain = 0;  // a routine's chain (0: a shared check or repeating call)
        std::uint32_t group = 0;  // a shared check's or repeating call's group (0: a routine)
        std::uint32_t prevInGroup = 0, nextInGroup = 0;
        std::uint32_t call = 0;  // a repeating call's function in calls_
        bool live = false;
        bool running = false;
    };
    // A routine's coroutines and what the innermost one waits for.
    struct Chain {
        Routine root;
        std::coroutine_handle<> leaf;
        RoutineWait wait;
        double resumeAt = 0;
        std::uint64_t frame = 0;  // frame in which it suspended
        std::uint64_t stamp = 0;  // order of suspension: names the current wait
    };
    // A task's (or a group's) wait, valid while it still waits on it (same stamp).
    struct Waiting {
        double resumeAt;
        std::uint64_t started;  // of the task, or of the group's next member
        std::uint64_t stamp;
        std::uint32_t index;
        std::uint32_t group = 0;  // set for a group's wait; `index` is then unused
    };
    // The shared checks of one kind started in the same frame, or the
    // repeating calls started in the same frame with the same times: they
    // look in the same passes, so they wait as one. Its members are linked
    // through their tasks in start order (a task leaves the list when it
    // ends), so a group needs no storage of its own.
    struct Group {
        const SharedCheck* check = nullptr;  // null for repeating calls
        float rate = 0;                      // of repeating calls
        std::uint32_t first = 0, last = 0;  // member tasks
        std::uint32_t live = 0;             // members linked
        std::uint32_t cursor = 0;           // while looking: the next member to look (0: none left)
        bool looking = false;               // its look of the pass running now has begun
        double resumeAt = 0;
        std::uint64_t frame = 0;  // frame of its last look (or of its start)
        std::uint64_t stamp = 0;  // names the group's current wait
    };

    bool ownerOk(const Task& t) const;
    bool waitingOn(const Waiting& w) const;
    // Whether a waiting task is due in this frame's pass.
    bool due(const Chain& c, std::uint64_t frame, double now) const;
    void collectTimed(double now);
    void collectPolled();
    void resumeDue(std::uint64_t frame, double now);
    void resumeIfDue(const Waiting& w, std::uint64_t frame, double now);
    std::uint32_t newTask(Behaviour& owner);
    bool mayStartOn(Behaviour& owner) const;
    // The group a check started now joins: the one formed by the previous
    // start of the same check in this frame, else a new one.
    // The same for a repeating call (no check) of `rate`, due at `resumeAt`.
    struct Joinable {
        std::uint32_t group = 0;
        std::uint64_t stamp = 0;  // the group's stamp when it was made
    };
    std::uint32_t groupFor(Joinable& last, const SharedCheck* check, float rate, double resumeAt);
    void join(std::uint32_t group, std::uint32_t task);
    void leaveGroup(std::uint32_t task);
    // A due group's members up to the next candidate of the pass, in order.
    void lookAt(Waiting w, std::uint64_t frame, double now);
    // Moves the cursor of a group whose condition does not hold past the
    // members before `next` (a look that finds it unmet changes nothing).
    void passOver(Group& g, std::uint64_t next);
    void finishCheck(std::uint32_t task);
    // Runs a repeating call; it ends if it was stopped meanwhile or threw
    // something that is no std::exception.
    void callRepeating(std::uint32_t task);
    void regroup(std::uint32_t group, std::uint64_t frame, double now);
    void releaseGroup(std::uint32_t group);
    static void reportFailure(Handle owner, const std::exception_ptr& error);
    void keepWaiting(const Waiting& w);
    void resume(std::uint32_t index);
    void end(std::uint32_t index);
    void link(std::uint32_t index, Behaviour& owner);
    void unlink(std::uint32_t index);
    Task* find(RoutineId id);

    const FrameClock& clock_;
    std::vector<Task> tasks_;  // slot 0 unused
    std::vector<std::uint32_t> free_;
    std::vector<Chain> chains_;  // slot 0 unused
    std::vector<std::uint32_t> freeChains_;
    std::vector<Waiting> timed_;       // a min-heap by resumeAt
    std::vector<Waiting> polled_;      // next-frame and condition waits
    std::vector<Waiting> endOfFrame_;  // end-of-frame waits
    std::vector<Waiting> candidates_;  // of the pass running now
    std::vector<Group> groups_;        // slot 0 unused; never more than shared-check tasks
    std::vector<std::uint32_t> freeGroups_;
    // Repeating calls' functions (slot 0 unused): a deque, so a call that
    // starts another repeating call does not move the running one.
    std::deque<std::function<void()>> calls_;
    std::vector<std::uint32_t> freeCalls_;
    // The groups the last shared check and the last repeating call started in.
    Joinable joinableCheck_, joinableRepeating_;
    std::uint64_t stamp_ = 0;
    std::uint64_t started_ = 0;
};

}  // namespace tw
