/*
 * Passes completions between threads through a locked vector.
 */
#include "services/client/ReplyQueue.h"

namespace tw {

void ReplyQueue::push(std::function<void()> completion) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(completion));
}

void ReplyQueue::deliver() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex_);
        // Swapping the batch out releases the lock before the completions run, so one of them may
        // push or deliver without a deadlock.
        ready.swap(pending_);
    }
    for (auto& completion : ready) completion();
}

}  // namespace tw
