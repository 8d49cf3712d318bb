/*
 * Checks the static Random draws: the bounds of a range, repeatability from a seed, and values
 * scripted ahead of the generator. The seed and the script are shared state, so the order of calls
 * matters. A test seeds or scripts first and draws afterwards.
 */
#include "EngineFixture.h"

#include "platform/time/Random.h"

#include <set>

namespace tw::test {
namespace {

using RandomDraws = EngineTest;

TEST_F(RandomDraws, IntegersExcludeTheUpperBoundAndFloatsIncludeBoth) {
    std::set<int> ints;
    float lo = 1, hi = 0;
    for (int i = 0; i < 5000; ++i) {
        ints.insert(Random::Range(0, 3));
        const float f = Random::Range(2.0f, 2.5f);
        lo = std::min(lo, f);
        hi = std::max(hi, f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 2.5f);
    }
    EXPECT_EQ(ints, (std::set<int>{0, 1, 2}));
    EXPECT_LT(lo, 2.01f);
    EXPECT_GT(hi, 2.49f);
    // Equal or reversed bounds do not fail: the first argument comes back, so (5, 2) gives 5.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(-3, -2), -3);
}

TEST_F(RandomDraws, TheSameSeedGivesTheSameDraws) {
    const auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 20; ++i) v.push_back(Random::Range(0, 1000000));
        return v;
    };
    Random::InitState(42);
    const auto first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    Random::InitState(43);
    EXPECT_NE(draw(), first);
}

TEST_F(RandomDraws, ScriptedDrawsComeFirstAndAreKeptInRange) {
    // Integers and floats are queued apart: the float 3.5 is still waiting after both integers are
    // drawn.
    Random::scriptInts({2, 9});
    Random::scriptFloats({3.5f});
    EXPECT_EQ(Random::Range(0, 10), 2);
    EXPECT_EQ(Random::Range(0, 5), 4);  // 9 clamped into [0, 5)
    EXPECT_TRUE(Log::contains("outside the range"));
    EXPECT_FLOAT_EQ(Random::Range(3.0f, 15.0f), 3.5f);
    const int next = Random::Range(0, 10);  // the script is used up: the generator again
    EXPECT_GE(next, 0);
    EXPECT_LT(next, 10);
}

}  // namespace
}  // namespace tw::test
