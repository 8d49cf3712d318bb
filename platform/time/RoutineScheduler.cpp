#include "platform/time/RoutineScheduler.h"

#include "platform/object/Behaviour.h"
#include "platform/object/BehaviourType.h"
#include "platform/engine/Engine.h"
#include "platform/time/FrameClock.h"
#include "platform/object/GameObject.h"
#include "platform/system/Log.h"

#include <algorithm>

namespace tw {

void suspendRoutine(std::uint32_t task, std::coroutine_handle<> leaf, const RoutineWait& wait) {
    Engine::current().routines().suspend(task, leaf, wait);
}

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
    t.root.handle().promise().task = index;
    t.leaf = t.root.handle();
    t.owner = owner.handle();
    t.ownerEpoch = owner.routineEpoch_;
    t.live = true;
    const RoutineId id{index, t.generation};
    order_.push_back({index, t.generation});
    resume(index);
    return id;
}

RoutineScheduler::Task* RoutineScheduler::find(RoutineId id) {
    if (!id || id.index >= tasks_.size()) return nullptr;
    Task& t = tasks_[id.index];
    return t.generation == id.generation && t.live ? &t : nullptr;
}

void RoutineScheduler::stop(RoutineId id) {
    if (Task* t = find(id)) {
        if (t->running) t->live = false;  // ended once it suspends
        else end(id.index);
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
    t.leaf = leaf;
    t.wait = wait;
    t.frame = clock_.frameCount();
    t.stamp = ++stamp_;
    if (wait.kind == RoutineWait::Kind::Seconds) t.resumeAt = clock_.frameTime() + wait.seconds;
    else if (wait.kind == RoutineWait::Kind::UntilTime) t.resumeAt = wait.seconds;
}

bool RoutineScheduler::ownerOk(const Task& t) const {
    const auto* owner = static_cast<const Behaviour*>(resolveHandle(t.owner));
    return owner && !owner->isBeingDestroyed() && owner->routineEpoch_ == t.ownerEpoch &&
           owner->gameObject().activeInHierarchy();
}

bool RoutineScheduler::due(Task& t, std::uint64_t frame, double now) {
    if (t.frame >= frame) return false;
    switch (t.wait.kind) {
        case RoutineWait::Kind::Seconds:
        case RoutineWait::Kind::UntilTime:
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

void RoutineScheduler::runDue() {
    const std::uint64_t frame = clock_.frameCount();
    const double now = clock_.frameTime();
    const std::size_t n = order_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Entry e = order_[i];
        Task& t = tasks_[e.index];
        if (t.generation != e.generation || !t.live) continue;
        if (!ownerOk(t)) {
            end(e.index);
            continue;
        }
        bool isDue = false;
        try {
            isDue = due(t, frame, now);
        } catch (const std::exception& ex) {
            Log::error(std::string("routine condition failed: ") + ex.what());
            end(e.index);
            continue;
        }
        if (isDue) resume(e.index);
    }
}

void RoutineScheduler::runEndOfFrame() {
    const std::uint64_t pass = ++stamp_;
    const std::size_t n = order_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Entry e = order_[i];
        Task& t = tasks_[e.index];
        if (t.generation != e.generation || !t.live || t.wait.kind != RoutineWait::Kind::EndOfFrame) continue;
        if (!ownerOk(t)) end(e.index);
        else if (t.stamp < pass) resume(e.index);
    }
}

void RoutineScheduler::resume(std::uint32_t index) {
    tasks_[index].running = true;
    tasks_[index].leaf.resume();  // may start other routines and grow tasks_
    Task& t = tasks_[index];
    t.running = false;
    const auto& promise = t.root.handle().promise();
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
    ++t.generation;
    Routine finished = std::move(t.root);  // destroys the coroutine frames on return
    t.leaf = {};
    free_.push_back(index);
}

void RoutineScheduler::sweep() {
    for (const Entry e : order_) {
        Task& t = tasks_[e.index];
        if (t.generation == e.generation && t.live && !t.running && !ownerOk(t)) end(e.index);
    }
    std::erase_if(order_, [&](const Entry e) {
        return tasks_[e.index].generation != e.generation || !tasks_[e.index].live;
    });
}

void RoutineScheduler::clear() {
    for (std::uint32_t i = 1; i < tasks_.size(); ++i)
        if (tasks_[i].live) end(i);
    order_.clear();
}

}  // namespace tw
