#pragma once
// The one background thread of the account services: takes API calls in
// order, sends each through the transport (HTTP or embedded) and queues the
// answer for the main thread. The frame never waits for it.

#include "services/client/ApiTransport.h"
#include "services/client/ReplyQueue.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace tw {

class ApiWorker {
public:
    using Completion = std::function<void(const accounts::ApiResponse&)>;

    explicit ApiWorker(std::unique_ptr<ApiTransport> transport);
    // Drops the calls not yet sent and waits for the one in flight.
    ~ApiWorker();
    ApiWorker(const ApiWorker&) = delete;
    ApiWorker& operator=(const ApiWorker&) = delete;

    // Sends `request` in the background; `completion` runs on the main
    // thread when a task of this worker is polled after the answer came.
    void post(accounts::ApiRequest request, Completion completion);
    const std::shared_ptr<ReplyQueue>& replies() const { return replies_; }
    std::string identity() const { return transport_->identity(); }

private:
    struct Call {
        accounts::ApiRequest request;
        Completion completion;
    };

    void run();

    std::unique_ptr<ApiTransport> transport_;
    std::shared_ptr<ReplyQueue> replies_ = std::make_shared<ReplyQueue>();
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Call> calls_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace tw
