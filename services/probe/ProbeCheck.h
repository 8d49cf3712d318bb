#pragma once
// One connectivity check in flight. The probe that sent it finishes it, maybe
// on a worker thread; the game reads it on the main thread once `done()` is
// true (a routine waits for that), so a check never blocks a frame.

#include <atomic>
#include <string>

namespace tw {

class ProbeCheck {
public:
    explicit ProbeCheck(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    bool done() const { return done_.load(std::memory_order_acquire); }
    // Valid once done(): the check failed (no connection, an error status or
    // no answer within the time-out) and why.
    bool failed() const { return failed_; }
    const std::string& error() const { return error_; }

    // Called once by the probe; publishes the result to the reading thread.
    void finish(bool failed, std::string error) {
        failed_ = failed;
        error_ = std::move(error);
        done_.store(true, std::memory_order_release);
    }

private:
    std::string url_;
    bool failed_ = false;
    std::string error_;
    std::atomic<bool> done_{false};
};

}  // namespace tw
