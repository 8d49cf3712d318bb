#pragma once
// A message for the player that is not part of any scene, such as "Progress
// could not be saved: ...". The newest one is kept with the (wall-clock) time
// it was shown at; the window backend draws it over the scene for a few
// seconds, and a headless run prints it to standard error through the
// listener the program sets.

#include <chrono>
#include <functional>
#include <string>

namespace tw {

class Notice {
public:
    using Listener = std::function<void(const std::string& text)>;

    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds shownFor{6};

    // Logs the text as an error, keeps it as the current notice and tells the listener.
    static void show(const std::string& text);
    // The current notice, or "" when none was shown or it is older than shownFor.
    static std::string current(Clock::time_point now = Clock::now());
    static void setListener(Listener listener);
    static void resetToDefaults();

private:
    static inline std::string text_;
    static inline Clock::time_point shownAt_;
    static inline Listener listener_;
};

}  // namespace tw
