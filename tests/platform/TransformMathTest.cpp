/*
 * Checks rotation arithmetic, the transform hierarchy built on it, and the numeric clamps and
 * bounds of Mathf. The quaternion and Mathf tests call plain functions with no engine, while the
 * transform tests run in the engine fixture because they create game objects. Most geometry is
 * compared within a tolerance, but the blends are compared bit for bit and the square-root bound
 * is tested one float step at a time.
 */
#include "EngineFixture.h"

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace tw::test {
namespace {

void expectNear(const Vec3& a, const Vec3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(QuaternionMath, YawTurnsForwardTowardsRight) {
    expectNear(Quaternion::Euler(0, 90, 0) * Vec3::forward(), Vec3::right());
    // LookRotation is the inverse check: the yaw recovered from a direction must be the one that
    // turns forward onto it.
    expectNear(Quaternion::LookRotation(Vec3::right()).eulerAngles(), {0, 90, 0});
    expectNear(Quaternion::LookRotation({0, 0, -1}).eulerAngles(), {0, 180, 0});
    expectNear(Quaternion::LookRotation(Vec3::up()) * Vec3::forward(), Vec3::up());
    // A zero vector has no direction, so the result is the identity rather than NaN from a
    // division by zero length.
    EXPECT_EQ(Quaternion::LookRotation(Vec3::zero()), Quaternion::identity());
}

TEST(QuaternionMath, EulerAnglesRoundTrip) {
    // Angles are compared as plain numbers, so each case is written in the form eulerAngles
    // returns: 350, not -10.
    for (const Vec3 e : {Vec3(10, 20, 30), Vec3(350, 0, 45), Vec3(0, 271, 0), Vec3(80, 100, 5)})
        expectNear(Quaternion::Euler(e).eulerAngles(), e, 1e-2f);
}

TEST(QuaternionMath, InterpolationsTakeTheShortArcAndClampT) {
    // From 10 to 350 degrees the short arc is 20 degrees through 0, so halfway is 0; blending the
    // angles as numbers would give 180.
    const Quaternion a = Quaternion::Euler(0, 10, 0), b = Quaternion::Euler(0, 350, 0);
    EXPECT_NEAR(Quaternion::Slerp(a, b, 0.5f).eulerAngles().y, 0, 1e-3f);
    EXPECT_NEAR(Quaternion::Lerp(a, b, 0.5f).eulerAngles().y, 0, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, b, 2.0f), b), 0, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(a, b), 20, 1e-2f);
}

// Walkers' rotations are kept bit for bit from step to step, so the blends
// must give exactly what these first forms of them give: pairs on the same
// side and on opposite sides, close ones (the straight blend) and far ones,
// t inside and outside [0, 1].
TEST(QuaternionMath, BlendsGiveTheBitsOfTheirFirstForms) {
    // Float arithmetic rounds at each step, so regrouping these expressions, even into an
    // algebraically equal form, can change the last bits and fail the comparison.
    const auto firstLerp = [](const Quaternion& a, const Quaternion& b, float t) {
        t = Mathf::Clamp01(t);
        // b and -b are the same rotation; a negative dot product means -b lies nearer to a, so the
        // blend goes towards that one.
        const float sign = Quaternion::Dot(a, b) < 0 ? -1.0f : 1.0f;
        return Quaternion{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                          a.w + (sign * b.w - a.w) * t}
            .normalized();
    };
    const auto firstSlerp = [&](const Quaternion& a, const Quaternion& b, float t) {
        t = Mathf::Clamp01(t);
        float d = Quaternion::Dot(a, b);
        Quaternion end = b;
        if (d < 0) {
            d = -d;
            end = {-b.x, -b.y, -b.z, -b.w};
        }
        // Near d = 1, sin(theta) nears zero and the weights below lose precision, and rounding
        // could push d above 1, where acos gives NaN. At 0.9995 theta is about 0.032 radians, a
        // turn of some 3.6 degrees. The dot product with end is not negative, so firstLerp does
        // not flip it again.
        if (d > 0.9995f) return firstLerp(a, end, t);
        const float theta = std::acos(d);
        const float wa = std::sin((1 - t) * theta) / std::sin(theta), wb = std::sin(t * theta) / std::sin(theta);
        return Quaternion{a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb, a.w * wa + end.w * wb}
            .normalized();
    };
    // Compares representations because == on floats takes 0 and -0 as equal.
    const auto bits = [](const Quaternion& q) {
        return std::array{std::bit_cast<std::uint32_t>(q.x), std::bit_cast<std::uint32_t>(q.y),
                          std::bit_cast<std::uint32_t>(q.z), std::bit_cast<std::uint32_t>(q.w)};
    };
    std::vector<Quaternion> rotations;
    for (const Vec3 way : {Vec3{1, 0, 0.3f}, Vec3{1, 0, 0.31f}, Vec3{1, 0.001f, 0.3f}, Vec3{-0.2f, 0.1f, 1},
                           Vec3{0, -1, 0.5f}, Vec3{-3, 0, -7}}) {
        const Quaternion q = Quaternion::LookRotation(way);
        rotations.push_back(q);
        // With each rotation's negation in the list, every pair also occurs with its dot product's
        // sign reversed, so both branches on the sign are met.
        rotations.push_back({-q.x, -q.y, -q.z, -q.w});
    }
    for (const Quaternion& a : rotations)
        for (const Quaternion& b : rotations)
            for (const float t : {0.0f, 0.1f, 0.37f, 0.5f, 0.73f, 1.0f, -0.5f, 3.0f}) {
                ASSERT_EQ(bits(Quaternion::Lerp(a, b, t)), bits(firstLerp(a, b, t))) << "t " << t;
                ASSERT_EQ(bits(Quaternion::Slerp(a, b, t)), bits(firstSlerp(a, b, t))) << "t " << t;
            }
}

using TransformTest = EngineTest;

TEST_F(TransformTest, WorldPoseFollowsParentPositionRotationAndScale) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setRotation(Quaternion::Euler(0, 90, 0));
    parent->transform().setLocalScale({2, 2, 2});
    child->transform().setLocalPosition({0, 0, 1});
    // The local (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw to (2, 0, 0), then moved by
    // the parent's (10, 0, 0) to (12, 0, 0).
    expectNear(child->transform().position(), {12, 0, 0});
    child->transform().setPosition({10, 0, 4});
    // The way back undoes the steps in reverse: (10, 0, 4) less the parent's position is (0, 0,
    // 4), turned back it is (-4, 0, 0), and divided by the scale (-2, 0, 0).
    expectNear(child->transform().localPosition(), {-2, 0, 0});

    child->transform().SetParent(nullptr);  // keeps its world pose
    expectNear(child->transform().position(), {10, 0, 4});
    EXPECT_EQ(parent->transform().childCount(), 0);
}

TEST_F(TransformTest, TranslateInWorldOrOwnAxes) {
    Transform& t = GameObject::Create("mover")->transform();
    t.setRotation(Quaternion::Euler(0, 90, 0));
    t.Translate({0, 0, 1}, Space::World);
    expectNear(t.position(), {0, 0, 1});
    // Without a space argument the move is along the object's own axes: its forward points along
    // world x after the yaw.
    t.Translate({0, 0, 1});
    expectNear(t.position(), {1, 0, 1});
}

TEST_F(TransformTest, ReparentingUnderADescendantIsRefused) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", &a->transform());
    // Accepting this would make a loop of parents, and a walk up to the root would never end.
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_TRUE(Log::contains("own descendant"));
}

TEST_F(TransformTest, DeactivatingAParentDeactivatesTheSubtree) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", &a->transform());
    a->SetActive(false);
    // The object's own flag is separate from its state in the hierarchy, so the child becomes
    // active again once it leaves the inactive parent.
    EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(b->activeInHierarchy());
    b->transform().SetParent(nullptr);
    EXPECT_TRUE(b->activeInHierarchy());
}

}  // namespace
}  // namespace tw::test

TEST(Mathf, WholeAmountsStopAtTheBoundsOfInt) {
    // The results are those of clamping the amount to int first and the sum second: -5 with
    // INT64_MAX gives INT32_MAX - 5, not INT32_MAX.
    const struct {
        int value;
        std::int64_t amount;
        int sum;
    } sums[] = {
        {2, 3, 5},
        {INT32_MAX, 3, INT32_MAX},
        {INT32_MAX - 1, 1, INT32_MAX},
        {INT32_MIN, -1, INT32_MIN},
        {-5, INT64_MAX, INT32_MAX - 5},
        {5, INT64_MIN, INT32_MIN + 5},
        {0, -3, -3},
    };
    for (const auto& c : sums) EXPECT_EQ(tw::Mathf::AddClamped(c.value, c.amount), c.sum) << c.value << " + " << c.amount;
    EXPECT_EQ(tw::Mathf::ClampToInt(1e300), INT32_MAX);
    EXPECT_EQ(tw::Mathf::ClampToInt(-1e300), INT32_MIN);
    EXPECT_EQ(tw::Mathf::ClampToInt(7.9), 7);
    // NaN compares false with both bounds, and converting it or an out-of-range double to int is
    // undefined, so it needs a defined result of its own.
    EXPECT_EQ(tw::Mathf::ClampToInt(std::nan("")), 0);
}

// The squared test must decide as sqrt(x) <= s for every x near the bound,
// where one rounding step of the square root makes the difference.
TEST(Mathf, SqrtBoundDecidesAsTheSquareRootDoes) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // The extremes rule out a plain s * s: 1e-40 squared underflows to 0 and 3e30 squared
    // overflows to infinity, whose root is above s.
    const float sensitivities[] = {0.1f, 0.2f, 1, 0.3f, 7.77f, 1e-3f, 3e-20f, 1e-40f, 1e19f, 3e30f, 0, -0.0f};
    for (const float s : sensitivities) {
        const float bound = tw::Mathf::SqrtBound(s);
        // Steps back 40 floats, then walks up 80, so both sides of the bound are tried. For a
        // bound of 0 the steps back stay at 0.
        float x = bound;
        for (int i = 0; i < 40; ++i) x = std::nextafter(x, 0.0f);
        for (int i = 0; i < 80 && x < inf; ++i, x = std::nextafter(x, inf))
            ASSERT_EQ(x <= bound, std::sqrt(x) <= s) << "s " << s << " x " << x;
        EXPECT_LE(std::sqrt(bound), s) << s;
    }
    for (const float x : {0.0f, 1.0f, 1e30f, inf}) {
        // No square root is at most a negative number or NaN, so the bound must refuse even 0,
        // whereas an infinite one must accept infinity itself.
        EXPECT_FALSE(x <= tw::Mathf::SqrtBound(-0.5f)) << x;
        EXPECT_FALSE(x <= tw::Mathf::SqrtBound(std::nanf(""))) << x;
        EXPECT_TRUE(x <= tw::Mathf::SqrtBound(inf)) << x;
    }
}
