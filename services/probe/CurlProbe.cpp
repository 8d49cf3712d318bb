/*
 * Runs queued checks one at a time, oldest first, on a worker thread. Callers and worker share the
 * queue and the stop flag under one mutex, and the condition variable wakes the worker when either
 * changes.
 */
#include "services/probe/CurlProbe.h"

#include "services/client/HttpTransport.h"

namespace tw {

CurlProbe::CurlProbe(std::chrono::milliseconds timeout) : timeout_(timeout) {
    worker_ = std::thread([this] { work(); });
}

CurlProbe::~CurlProbe() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
    // The worker has been joined, so the queue is read without the lock. Finishing the leftovers
    // keeps a routine waiting on done() from waiting forever.
    for (auto& check : queue_) check->finish(true, "The connectivity check was not sent");
}

std::shared_ptr<ProbeCheck> CurlProbe::send(const std::string& url) {
    auto check = std::make_shared<ProbeCheck>(url);
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(check);
    }
    wake_.notify_one();
    return check;
}

void CurlProbe::work() {
    for (;;) {
        std::shared_ptr<ProbeCheck> check;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Tested before the queue, so stopping does not first work through the remaining
            // checks.
            if (stopping_) return;
            check = std::move(queue_.front());
            queue_.pop_front();
        }
        get(*check);
    }
}

void CurlProbe::get(ProbeCheck& check) const {
    HttpTransport http(check.url(), timeout_);
    const accounts::ApiResponse reply = http.send({"GET", "", "", ""});
    // Redirect codes count as a connection too: 204 and 302 pass, 404 fails. Status 0 means no
    // HTTP answer, and the body then holds the reason.
    if (reply.status >= 200 && reply.status < 400) check.finish(false, "");
    else if (reply.status == 0) check.finish(true, reply.body);
    else check.finish(true, "HTTP status " + std::to_string(reply.status));
}

}  // namespace tw
