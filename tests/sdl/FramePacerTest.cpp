#include "platform/sdl/FramePacer.h"

#include <gtest/gtest.h>

namespace tw::sdl {
namespace {

TEST(FramePacer, KeepsASteadyScheduleAndDoesNotCatchUp) {
    FramePacer pacer(50);  // 20 ms frames
    EXPECT_NEAR(pacer.waitAfterFrame(0.005), 0.020, 1e-9);   // next frame at 25 ms
    EXPECT_NEAR(pacer.waitAfterFrame(0.030), 0.015, 1e-9);   // frame ran late: the schedule holds (45 ms)
    EXPECT_NEAR(pacer.waitAfterFrame(0.200), 0.0, 1e-9);     // far behind: go at once, from here on
    EXPECT_NEAR(pacer.waitAfterFrame(0.201), 0.019, 1e-9);
}

}  // namespace
}  // namespace tw::sdl
