#pragma once
// The handle of one asynchronous service operation, polled from a routine:
//
//     ServiceTask<AccountUser> task = accounts.signIn(email, password);
//     co_await untilDone(task);
//     if (task.failed()) ... task.error() ... else ... task.result() ...
//
// Polling delivers the replies that have arrived, so a task completes on the
// main thread, during a poll, never in the middle of other game code.

#include "platform/time/Routine.h"
#include "services/client/ReplyQueue.h"
#include "services/client/ServiceError.h"

#include <memory>
#include <optional>
#include <variant>

namespace tw {

template <class T>
class ServiceTask {
public:
    struct State {
        bool done = false;
        std::optional<ServiceError> error;
        T value{};
    };

    ServiceTask(std::shared_ptr<ReplyQueue> replies = nullptr)
        : state_(std::make_shared<State>()), replies_(std::move(replies)) {}

    // A task that has already failed (nothing was sent).
    static ServiceTask failedWith(ServiceError error) {
        ServiceTask task;
        task.fail(std::move(error));
        return task;
    }

    bool done() const {
        if (replies_) replies_->deliver();
        return state_->done;
    }
    bool failed() const { return state_->done && state_->error.has_value(); }
    const ServiceError& error() const { return *state_->error; }
    const T& result() const { return state_->value; }

    void complete(T value) {
        state_->value = std::move(value);
        state_->done = true;
    }
    void fail(ServiceError error) {
        state_->error = std::move(error);
        state_->done = true;
    }

private:
    std::shared_ptr<State> state_;
    std::shared_ptr<ReplyQueue> replies_;
};

// Waits in a routine until `task` is done. The task must be a local of the
// routine (it outlives the wait); only its address is kept, as g++ 12 destroys
// objects captured by value in an awaited temporary twice.
template <class T>
auto untilDone(const ServiceTask<T>& task) {
    return waitUntil([pending = &task] { return pending->done(); });
}

// An operation that gives back nothing but success or failure.
using ServiceDone = ServiceTask<std::monostate>;

}  // namespace tw
