#pragma once
// The real connectivity probe: a plain GET with libcurl on one worker thread.
// A check fails on any transport error, on an error status (400 and up) and
// when no complete answer came within the time-out (5 s by default), so a hung
// request cannot freeze a search. The request goes through HttpTransport; its
// body is dropped (one over HttpTransport::maxReplyBytes fails). Only http and https
// addresses are followed (the addresses come from scene files).

#include "services/probe/ConnectivityProbe.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace tw {

class CurlProbe : public ConnectivityProbe {
public:
    explicit CurlProbe(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Waits for the check being sent (at most one time-out); unsent checks
    // are finished as failed.
    ~CurlProbe() override;
    CurlProbe(const CurlProbe&) = delete;
    CurlProbe& operator=(const CurlProbe&) = delete;

    std::shared_ptr<ProbeCheck> send(const std::string& url) override;

private:
    void work();
    void get(ProbeCheck& check) const;

    std::chrono::milliseconds timeout_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<ProbeCheck>> queue_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace tw
