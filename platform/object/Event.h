#pragma once
// A list of handlers called in the order added: a button's click target or a
// control's change notification. The scene loader adds the configured
// (object, method, argument) entries; code may add more.

#include "platform/system/Log.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tw {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void AddListener(Handler handler) { handlers_.push_back(std::move(handler)); }
    void RemoveAllListeners() { handlers_.clear(); }
    std::size_t listenerCount() const { return handlers_.size(); }

    // Handlers added or removed while invoking take effect next time. A
    // handler that throws is logged; the others still run.
    void Invoke(Args... args) const {
        const std::vector<Handler> snapshot = handlers_;
        for (const Handler& h : snapshot) {
            if (!h) continue;
            try {
                h(args...);
            } catch (const std::exception& e) {
                Log::error(std::string("event handler failed: ") + e.what());
            }
        }
    }

private:
    std::vector<Handler> handlers_;
};

}  // namespace tw
