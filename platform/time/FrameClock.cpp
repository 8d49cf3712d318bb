#include "platform/time/FrameClock.h"

#include "platform/system/Log.h"

#include <algorithm>
#include <cmath>

namespace tw {

void FrameClock::beginFrame(float realSeconds) {
    if (!(realSeconds > 0)) realSeconds = 0;  // also catches NaN
    realSeconds = std::min(realSeconds, maximumDeltaTime_);
    ++frameCount_;
    unscaledDeltaTime_ = realSeconds;
    deltaTime_ = realSeconds * timeScale_;
    unscaledTime_ += realSeconds;
    time_ += deltaTime_;
    accumulator_ += deltaTime_;
    stepsThisFrame_ = 0;
}

bool FrameClock::beginStep() {
    // A step is due once the backlog reaches one step length, give or take
    // float rounding of the frame times (so 50 frames of 0.02 s give 50 steps).
    const double step = fixedDeltaTime_;
    if (accumulator_ < step * (1 - 1e-5)) return false;
    if (stepsThisFrame_ >= maxStepsPerFrame_) {
        accumulator_ = 0;
        return false;
    }
    ++stepsThisFrame_;
    accumulator_ = std::max(0.0, accumulator_ - step);
    fixedTime_ += step;
    inFixedStep_ = true;
    return true;
}

void FrameClock::setFixedDeltaTime(float seconds) {
    if (!(seconds >= minimumFixedDeltaTime)) {
        Log::warning("fixed step " + std::to_string(seconds) + " s is too short; using 0.0001 s");
        seconds = minimumFixedDeltaTime;
    }
    fixedDeltaTime_ = seconds;
}

void FrameClock::setTimeScale(float scale) {
    if (!(scale >= 0)) {
        Log::warning("time scale " + std::to_string(scale) + " is not allowed; using 0");
        scale = 0;
    }
    timeScale_ = scale;
}

void FrameClock::setMaximumDeltaTime(float seconds) {
    if (seconds > 0) maximumDeltaTime_ = seconds;
}

}  // namespace tw
