#pragma once
// The engine's clocks and the fixed-step accumulator. The frame loop feeds it
// the real length of each frame; it yields the scaled frame time and how many
// fixed steps are due.

#include <cstdint>

namespace tw {

class FrameClock {
public:
    static constexpr float minimumFixedDeltaTime = 0.0001f;

    // Starts a frame of `realSeconds` (clamped to 0..maximumDeltaTime).
    void beginFrame(float realSeconds);
    // Consumes one due fixed step and enters it; false when none is due or
    // the per-frame step cap is reached (the rest of the backlog is dropped so
    // a slow frame cannot make the next one slower).
    bool beginStep();
    void endStep() { inFixedStep_ = false; }

    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void setFixedDeltaTime(float seconds);
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale);
    // Scaled time (the fixed-step clock inside a step).
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    // Scaled time of the current frame, whatever the phase.
    double frameTime() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double fixedTime() const { return fixedTime_; }
    std::uint64_t frameCount() const { return frameCount_; }
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    void setMaximumDeltaTime(float seconds);
    int maxStepsPerFrame() const { return maxStepsPerFrame_; }
    void setMaxStepsPerFrame(int steps) { maxStepsPerFrame_ = steps < 1 ? 1 : steps; }
    bool inFixedStep() const { return inFixedStep_; }

private:
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float fixedDeltaTime_ = 0.02f;
    float timeScale_ = 1;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    double time_ = 0;
    double unscaledTime_ = 0;
    double fixedTime_ = 0;
    double accumulator_ = 0;
    std::uint64_t frameCount_ = 0;
    int maxStepsPerFrame_ = 20;
    int stepsThisFrame_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace tw
