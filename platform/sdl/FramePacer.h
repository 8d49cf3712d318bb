#pragma once
// Holds the frame loop to a target rate when vsync does not (no vsync on the
// display, a virtual X server): after each frame it says how long to wait
// before the next one. Times are seconds on any steady clock.

namespace tw::sdl {

class FramePacer {
public:
    explicit FramePacer(double framesPerSecond = 60);

    // Called once a frame, when it is done; returns the seconds to wait.
    // A loop that fell more than a frame behind starts afresh instead of
    // rushing frames to catch up.
    double waitAfterFrame(double now);

private:
    double period_;
    double next_ = -1;
};

}  // namespace tw::sdl
