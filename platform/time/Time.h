#pragma once
// Game time of the current engine. Scaled time advances by the real frame
// time × timeScale; a time scale of 0 stops it (and with it fixed steps and
// routine waits). Inside FixedUpdate, deltaTime() is the fixed step and time()
// the fixed-step clock.

#include <cstdint>

namespace tw {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    // Step length; values below 0.0001 s are raised to it.
    static void setFixedDeltaTime(float seconds);
    static float timeScale();
    // Negative values are treated as 0.
    static void setTimeScale(float scale);
    // Scaled seconds since the engine started.
    static double time();
    static double unscaledTime();
    static double fixedTime();
    static std::uint64_t frameCount();
    // Longest real frame the engine accounts for (default 1/3 s).
    static float maximumDeltaTime();
    static void setMaximumDeltaTime(float seconds);
    static bool inFixedStep();
};

}  // namespace tw
