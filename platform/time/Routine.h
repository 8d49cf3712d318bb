#pragma once
// Routines: timed behaviour written top to bottom as a C++20 coroutine.
//
//     tw::Routine jinxed() {
//         for (int hits = 2; hits > 0; --hits) {
//             TakeDamage(1);
//             co_await tw::wait(0.5f);   // seconds of scaled game time
//         }
//     }
//     ... StartCoroutine(jinxed());
//
// Awaitables: wait(seconds) (scaled time; a time scale of 0 freezes it),
// waitUntil(pred) / waitWhile(pred) (checked once per frame, from the next
// frame on), nextFrame(), endOfFrame() (after rendering, this frame), and
// another Routine (`co_await other();` runs it inside this one and continues
// when it ends). Every await lasts at least until the next routine pass:
// `wait(0)` resumes next frame. Routines are owned by the behaviour that
// started them (Behaviour::StartCoroutine) and end with it. Do not capture
// locals by reference in coroutine lambdas; member coroutines may use `this`.

#include "platform/object/ObjectPool.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace tw {

// Names a started routine, for StopCoroutine. Stale ids are ignored.
struct RoutineId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    constexpr explicit operator bool() const { return index != 0; }
    constexpr bool operator==(const RoutineId&) const = default;
};

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { Seconds, UntilTime, Condition, NextFrame, EndOfFrame };
    Kind kind = Kind::NextFrame;
    double seconds = 0;  // Seconds: duration; UntilTime: scaled time to reach
    bool (*condition)(void*) = nullptr;
    void* context = nullptr;
};

// Records the wait of the routine chain `task` whose innermost coroutine is
// `leaf` (implemented by the scheduler).
void suspendRoutine(std::uint32_t task, std::coroutine_handle<> leaf, const RoutineWait& wait);

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept {
            auto next = h.promise().continuation;
            return next ? next : std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        // Coroutine frames come from the engine's object pool: a routine
        // started for every projectile does not reach the heap.
        static void* operator new(std::size_t size) { return ObjectPool::allocate(size); }
        static void operator delete(void* p, std::size_t size) noexcept { ObjectPool::release(p, size); }

        std::uint32_t task = 0;  // the scheduler's task running this chain
        std::coroutine_handle<> continuation;  // the routine awaiting this one
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    // Awaiting a Routine runs it as part of the awaiting one.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept {
            child.promise().task = parent.promise().task;
            child.promise().continuation = parent;
            return child;
        }
        void await_resume() const {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    Awaiter operator co_await() const& noexcept { return Awaiter{handle_}; }

private:
    void destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { suspendRoutine(h.promise().task, h, wait); }
    void await_resume() const noexcept {}
};

template <class F, bool Expected>
struct ConditionAwaiter {
    F condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        RoutineWait w;
        w.kind = RoutineWait::Kind::Condition;
        w.condition = [](void* self) { return static_cast<bool>((*static_cast<F*>(self))()) == Expected; };
        w.context = &condition;
        suspendRoutine(h.promise().task, h, w);
    }
    void await_resume() const noexcept {}
};

}  // namespace detail

inline detail::WaitAwaiter wait(float seconds) {
    return {RoutineWait{RoutineWait::Kind::Seconds, seconds, nullptr, nullptr}};
}
// Resumes once the scaled game time reaches `time` (Time::time()).
inline detail::WaitAwaiter waitUntilTime(double time) {
    return {RoutineWait{RoutineWait::Kind::UntilTime, time, nullptr, nullptr}};
}
inline detail::WaitAwaiter nextFrame() { return {RoutineWait{RoutineWait::Kind::NextFrame, 0, nullptr, nullptr}}; }
inline detail::WaitAwaiter endOfFrame() { return {RoutineWait{RoutineWait::Kind::EndOfFrame, 0, nullptr, nullptr}}; }
template <class F>
detail::ConditionAwaiter<F, true> waitUntil(F condition) {
    return {std::move(condition)};
}
template <class F>
detail::ConditionAwaiter<F, false> waitWhile(F condition) {
    return {std::move(condition)};
}

}  // namespace tw
