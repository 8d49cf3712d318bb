#include "platform/sdl/Affine.h"

#include <gtest/gtest.h>

#include <numbers>

namespace tw::sdl {
namespace {

TEST(Affine, ComposesInnerFirst) {
    // Move to (100, 50), then turn a quarter: local +x points down the screen.
    Affine t = Affine::translation({100, 50}) * Affine::rotation(std::numbers::pi_v<float> / 2) * Affine::scaling(2, 2);
    Vec2 p = t.apply({10, 0});
    EXPECT_NEAR(p.x, 100, 1e-4f);
    EXPECT_NEAR(p.y, 70, 1e-4f);
    EXPECT_NEAR(t.scale(), 2, 1e-5f);
    Vec2 d = t.applyLinear({1, 0});
    EXPECT_NEAR(d.x, 0, 1e-5f);
    EXPECT_NEAR(d.y, 2, 1e-5f);
}

}  // namespace
}  // namespace tw::sdl
