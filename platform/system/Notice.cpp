/*
 * Holds the newest notice in static members; show logs it, stores it and calls the listener last,
 * when current can already return the text.
 */
#include "platform/system/Notice.h"

#include "platform/system/Log.h"

namespace tw {

void Notice::show(const std::string& text) {
    Log::error(text);
    text_ = text;
    shownAt_ = Clock::now();
    if (listener_) listener_(text);
}

std::string Notice::current(Clock::time_point now) {
    if (text_.empty() || now - shownAt_ > shownFor) return "";
    return text_;
}

void Notice::setListener(Listener listener) { listener_ = std::move(listener); }

void Notice::resetToDefaults() {
    text_.clear();
    shownAt_ = {};
    listener_ = nullptr;
}

}  // namespace tw
