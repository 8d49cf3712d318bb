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

#include "platform/object/Handle.h"
#include "platform/time/Routine.h"

#include <cstdint>
#include <vector>

namespace tw {

class Behaviour;
class FrameClock;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameClock& clock);
    ~RoutineScheduler();

    RoutineId start(Behaviour& owner, Routine routine);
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
    struct Task {
        Routine root;
        std::coroutine_handle<> leaf;
        RoutineWait wait;
        double resumeAt = 0;
        std::uint64_t frame = 0;    // frame in which it suspended
        std::uint64_t stamp = 0;    // order of suspension: names the current wait
        std::uint64_t started = 0;  // order of start
        Handle owner;
        Behaviour* ownerObject = nullptr;  // while linked in its owner's list
        std::uint32_t prevOfOwner = 0, nextOfOwner = 0;
        std::uint32_t ownerEpoch = 0;
        std::uint32_t generation = 1;
        bool live = false;
        bool running = false;
    };
    // A task's wait, valid while the task still waits on it (same stamp).
    struct Waiting {
        double resumeAt;
        std::uint64_t started;
        std::uint64_t stamp;
        std::uint32_t index;
    };

    bool ownerOk(const Task& t) const;
    bool waitingOn(const Waiting& w) const;
    // Whether a waiting task is due in this frame's pass.
    bool due(Task& t, std::uint64_t frame, double now);
    void collectTimed(double now);
    void collectPolled();
    void resumeDue(std::uint64_t frame, double now);
    void keepWaiting(const Waiting& w);
    void resume(std::uint32_t index);
    void end(std::uint32_t index);
    void link(std::uint32_t index, Behaviour& owner);
    void unlink(std::uint32_t index);
    Task* find(RoutineId id);

    const FrameClock& clock_;
    std::vector<Task> tasks_;  // slot 0 unused
    std::vector<std::uint32_t> free_;
    std::vector<Waiting> timed_;       // a min-heap by resumeAt
    std::vector<Waiting> polled_;      // next-frame and condition waits
    std::vector<Waiting> endOfFrame_;  // end-of-frame waits
    std::vector<Waiting> candidates_;  // of the pass running now
    std::vector<Waiting> notYet_;      // timed waits taken out of the heap but not due yet
    std::uint64_t stamp_ = 0;
    std::uint64_t started_ = 0;
};

}  // namespace tw
