/*
 * Sets each deadline one period after the last one, not after now, so small oversleeps do not add
 * up.
 */
#include "platform/sdl/FramePacer.h"

#include <algorithm>

namespace tw::sdl {

FramePacer::FramePacer(double framesPerSecond) : period_(1.0 / std::max(1.0, framesPerSecond)) {}

double FramePacer::waitAfterFrame(double now) {
    next_ = next_ < 0 ? now + period_ : next_ + period_;
    if (next_ < now) next_ = now;  // behind: no catching up
    return next_ - now;
}

}  // namespace tw::sdl
