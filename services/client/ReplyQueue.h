#pragma once
// Hands finished service calls from the worker thread to the main thread:
// the worker pushes, the main thread delivers (runs the completions) when it
// polls a task. Completions therefore only ever run on the main thread, so
// game state needs no lock.

#include <functional>
#include <mutex>
#include <vector>

namespace tw {

class ReplyQueue {
public:
    void push(std::function<void()> completion);
    // Runs every completion pushed so far, in order (main thread only).
    void deliver();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace tw
