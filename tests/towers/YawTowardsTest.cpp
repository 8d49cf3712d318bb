// The head's turn about the vertical axis against the long way through
// degrees it replaces: Euler(0, Lerp(head, look, t).yawDegrees(), 0).

#include "towers/YawTowards.h"

#include "platform/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace tw {
namespace {

Quaternion throughDegrees(const Quaternion& head, const Quaternion& look, float t) {
    return Quaternion::Euler(0, Quaternion::Lerp(head, look, t).yawDegrees(), 0);
}

// `got` is a turn about +y with a sine of the half angle that is not negative
// (as an Euler yaw in [0, 360) gives) and the same turn as `want` within
// rounding. q and -q turn every vector alike, so either sign of `want` is the
// same turn (LookRotation gives either; just below 360 degrees the long way
// rounds the yaw to 0, the other sign).
void expectSameTurn(const Quaternion& got, Quaternion want) {
    if (Quaternion::Dot(got, want) < 0) want = {-want.x, -want.y, -want.z, -want.w};
    EXPECT_EQ(got.x, 0);
    EXPECT_EQ(got.z, 0);
    EXPECT_GE(got.y, 0);
    EXPECT_NEAR(got.y, want.y, 2e-6f);
    EXPECT_NEAR(got.w, want.w, 2e-6f);
}

TEST(YawTowards, TurnsAsTheLongWayThroughDegrees) {
    const struct {
        const char* name;
        Quaternion head, look;
        float t;
    } cases[] = {
        {"a tenth of the way", Quaternion::Euler(0, 30, 0), Quaternion::LookRotation({1, 0, 0}), 0.1f},
        {"the short way across 0", Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 0.5f},
        {"ahead to straight behind", Quaternion::identity(), Quaternion::LookRotation({0, 0, -1}), 0.1f},
        {"straight behind, turned all the way", Quaternion::identity(), Quaternion::LookRotation({0, 0, -1}), 1},
        {"just left of straight behind", Quaternion::Euler(0, 179.9f, 0), Quaternion::Euler(0, 180.1f, 0), 0.5f},
        {"a target above and to the right", Quaternion::identity(), Quaternion::LookRotation({5, 3, 0}), 0.1f},
        {"a target below and behind", Quaternion::Euler(0, 200, 0), Quaternion::LookRotation({-1, -4, -2}), 0.3f},
        {"t beyond 1 turns all the way", Quaternion::Euler(0, 40, 0), Quaternion::Euler(0, 300, 0), 7},
        {"t below 0 keeps the head", Quaternion::Euler(0, 40, 0), Quaternion::Euler(0, 300, 0), -1},
        {"a head of the opposite sign", Quaternion{0, -0.5f, 0, -0.8660254f}, Quaternion::Euler(0, 90, 0), 0.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectSameTurn(yawTowards(c.head, c.look, c.t), throughDegrees(c.head, c.look, c.t));
    }
}

TEST(YawTowards, AheadIsTheIdentityBitForBit) {
    EXPECT_EQ(yawTowards(Quaternion::identity(), Quaternion::identity(), 0.1f), Quaternion::identity());
    EXPECT_EQ(yawTowards(Quaternion::identity(), Quaternion::LookRotation({0, 0, 3}), 0.1f), Quaternion::identity());
    const Quaternion ahead = yawTowards(Quaternion::Euler(0, 90, 0), Quaternion::identity(), 1);
    EXPECT_EQ(std::signbit(ahead.y), false);
    EXPECT_EQ(ahead.w, 1);
}

// Looking (almost) straight up or down the yaw is read off the right axis:
// that turn takes the long way itself.
TEST(YawTowards, SteepLooksTakeTheLongWay) {
    for (const Vec3 d : {Vec3(0, 1, 0), Vec3(0.001f, -1, 0.002f), Vec3(1e-3f, 5, 0)}) {
        SCOPED_TRACE(d.y);
        const Quaternion look = Quaternion::LookRotation(d);
        EXPECT_EQ(yawTowards(look, look, 0.5f), throughDegrees(look, look, 0.5f));
    }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Quaternion broken{nan, nan, nan, nan};
    const Quaternion got = yawTowards(Quaternion::identity(), broken, 0.1f),
                     want = throughDegrees(Quaternion::identity(), broken, 0.1f);
    EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0);
}

// Level directions: the same rotation as LookRotation within rounding; any
// other direction, and one too short to face, is LookRotation's bit for bit.
TEST(YawTowards, LooksAlongADirectionAsLookRotation) {
    for (const Vec3 d : {Vec3(1, 0, 0), Vec3(0, 0, -2), Vec3(-3, 0, -1e-3f), Vec3(1e-4f, 0, 0), Vec3(-0.0f, 0, 5),
                         Vec3(4, 0, 3), Vec3(-7, 0, 2)}) {
        SCOPED_TRACE(d.x);
        expectSameTurn(lookAlong(d), Quaternion::LookRotation(d));
    }
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    for (const Vec3 d : {Vec3(5, 3, 0), Vec3(0, -1, 0), Vec3(0, 0, 0), Vec3(1e-6f, 0, 0), Vec3(inf, 0, 1), Vec3(nan, 0, 1)}) {
        SCOPED_TRACE(d.y);
        const Quaternion got = lookAlong(d), want = Quaternion::LookRotation(d);
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0);
    }
}

TEST(YawTowards, RandomHeadsAndTargets) {
    std::mt19937 random(20261231);
    std::uniform_real_distribution<float> angle(0, 360), coordinate(-10, 10), share(0, 1);
    for (int i = 0; i < 20000; ++i) {
        const Quaternion head = Quaternion::Euler(0, angle(random), 0);
        const Vec3 d{coordinate(random), i % 2 == 0 ? 0 : coordinate(random) * 0.2f, coordinate(random)};
        SCOPED_TRACE(i);
        const float t = share(random);
        expectSameTurn(yawTowards(head, lookAlong(d), t), throughDegrees(head, Quaternion::LookRotation(d), t));
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace tw
