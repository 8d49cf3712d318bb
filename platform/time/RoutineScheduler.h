#pragma once
// Runs routines: each started routine is a task (a chain of coroutines, the
// innermost one waiting). Due tasks resume in the routine pass of the frame
// (waits on scaled time, conditions, next frame) or in the end-of-frame pass.
// A task ends when its routine returns, when it is stopped, or when its owner
// is destroyed, deactivated or stops all its routines.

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
    bool isRunning(RoutineId id) const;
    std::size_t count() const;

    void suspend(std::uint32_t task, std::coroutine_handle<> leaf, const RoutineWait& wait);
    // Resumes the tasks due this frame (not those that started during the pass).
    void runDue();
    void runEndOfFrame();
    // Ends the tasks whose owners are gone or being destroyed; called before
    // the owners are deleted, so routine frames never outlive them.
    void sweep();
    void clear();

private:
    struct Task {
        Routine root;
        std::coroutine_handle<> leaf;
        RoutineWait wait;
        double resumeAt = 0;
        std::uint64_t frame = 0;  // frame in which it suspended
        std::uint64_t stamp = 0;  // order of suspension
        Handle owner;
        std::uint32_t ownerEpoch = 0;
        std::uint32_t generation = 1;
        bool live = false;
        bool running = false;
    };
    struct Entry {
        std::uint32_t index;
        std::uint32_t generation;
    };

    bool ownerOk(const Task& t) const;
    bool due(Task& t, std::uint64_t frame, double now);
    void resume(std::uint32_t index);
    void end(std::uint32_t index);
    Task* find(RoutineId id);

    const FrameClock& clock_;
    std::vector<Task> tasks_;  // slot 0 unused
    std::vector<std::uint32_t> free_;
    std::vector<Entry> order_;  // live tasks in start order (stale entries skipped)
    std::uint64_t stamp_ = 0;
};

}  // namespace tw
