/*
 * Moves API calls through a locked queue to one thread, which sends them one at a time and pushes
 * each completion, bound to its answer, to the reply queue.
 */
#include "services/client/ApiWorker.h"

namespace tw {

// thread_ is the last member, so the mutex, queue and flag that run() uses exist before the thread
// starts.
ApiWorker::ApiWorker(std::unique_ptr<ApiTransport> transport)
    : transport_(std::move(transport)), thread_([this] { run(); }) {}

ApiWorker::~ApiWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // The completions of these calls never run.
        calls_.clear();
    }
    wake_.notify_one();
    thread_.join();
}

void ApiWorker::post(accounts::ApiRequest request, Completion completion) {
    {
        std::lock_guard lock(mutex_);
        calls_.push_back({std::move(request), std::move(completion)});
    }
    wake_.notify_one();
}

void ApiWorker::run() {
    for (;;) {
        Call call;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !calls_.empty(); });
            if (stopping_) return;
            // Moved out so that the lock is released before the slow send, and post() doesn't wait
            // for the network.
            call = std::move(calls_.front());
            calls_.pop_front();
        }
        const accounts::ApiResponse response = transport_->send(call.request);
        replies_->push([completion = std::move(call.completion), response] { completion(response); });
    }
}

}  // namespace tw
