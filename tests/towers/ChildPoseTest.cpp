// A tower's parts are turned and placed by shortcuts that skip the parent's
// space where it could change no bit: every local and world value they leave
// must be bit for bit what Transform's own setRotation, setPosition and
// position() leave, under any parent.

#include "towers/ChildPose.h"

#include "TowersTest.h"
#include "platform/time/Random.h"

#include <cstring>
#include <limits>
#include <vector>

namespace tw {
namespace {

template <class T>
bool sameBits(const T& a, const T& b) {
    // Unlike ==, this tells -0.0 from 0.0 and accepts a NaN that has the same bits on both sides.
    // It suits types made of plain floats, without padding.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

constexpr float inf = std::numeric_limits<float>::infinity();

struct Parent {
    const char* name;
    Quaternion rotation;
    Vec3 scale;
    bool underTurnedRoot;
};

// Each row is a case where skipping the parent's space might change a bit. Negative zeros compare
// equal to the identity but have other bits, a zero scale cannot be undone by division, and the
// last row has an identity local rotation although its world rotation is turned, so looking at the
// local value alone is not enough.
const Parent parents[] = {
    {"unturned", Quaternion::identity(), {1, 1, 1}, false},
    {"unturned, negative zeros", {-0.0f, -0.0f, -0.0f, 1}, {1, 1, 1}, false},
    {"turned about y", Quaternion::Euler(0, 30, 0), {1, 1, 1}, false},
    {"turned all ways", Quaternion::Euler(10, 200, 5), {1, 1, 1}, false},
    {"unturned but scaled", Quaternion::identity(), {2, 1, 0.5f}, false},
    {"unturned, scale zero on one axis", Quaternion::identity(), {1, 0, 1}, false},
    {"unturned under a turned root", Quaternion::identity(), {1, 1, 1}, true},
};

// Two twin children under the same kind of parent: one posed by Transform,
// one by the shortcut.
struct Twins {
    GameObject* byTransform;
    GameObject* byShortcut;
};

class ChildPose : public TowersTest {
protected:
    GameObject& parentLike(const Parent& p, Vec3 at) {
        GameObject* above = nullptr;
        if (p.underTurnedRoot) {
            above = &object("root", {1, 0, 2});
            above->transform().setRotation(Quaternion::Euler(0, 70, 0));
        }
        // `above` is null unless the row asks for a turned root, and the tower is then a root
        // itself.
        GameObject& made = object("tower", at, above);
        made.transform().setLocalRotation(p.rotation);
        made.transform().setLocalScale(p.scale);
        return made;
    }
    Twins twins(const Parent& p, Vec3 at) {
        // Each twin gets a parent of its own, so reading or posing one cannot refresh world values
        // that the other depends on.
        return {&object("head", {}, &parentLike(p, at)), &object("head", {}, &parentLike(p, at))};
    }
    static void expectSamePose(const Twins& t) {
        const Transform& a = t.byTransform->transform();
        const Transform& b = t.byShortcut->transform();
        // Local values are compared as well as world ones, since different local bits can round to
        // the same world value and show up only after a later move.
        EXPECT_TRUE(sameBits(a.localRotation(), b.localRotation()));
        EXPECT_TRUE(sameBits(a.localPosition(), b.localPosition()));
        EXPECT_TRUE(sameBits(a.rotation(), b.rotation()));
        EXPECT_TRUE(sameBits(a.position(), b.position()));
    }
};

TEST_F(ChildPose, TurnsAPartBitForBitAsSetRotationUnderAnyParent) {
    // A fixed seed repeats the same draws in each run, so a failure can be reproduced.
    Random::InitState(3);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Besides plain turns about y, these hold signed zeros, a negated w, infinity, NaN and a turn
    // off the y axis. Some are not of unit length, and the squares of 1e-30 underflow to zero in
    // float, so that length computes as 0.
    std::vector<Quaternion> turns{
        {0, 0.2588190f, 0, 0.9659258f}, {0, 1, 0, 0},      {0, 0, 0, 1},      {-0.0f, 0.5f, 0, 0.8660254f},
        {0, 0.5f, -0.0f, -0.8660254f},  {0, -0.0f, 0, -1}, {0, 0.6f, 0, -0.0f}, {0, inf, 0, 1},
        {0, nan, 0, 1},                 {0, 1e-30f, 0, 1e-30f}, {0.1f, 0.2f, 0.3f, 0.9f},
    };
    for (int i = 0; i < 200; ++i) turns.push_back(Quaternion::Euler(0, Random::Range(0.0f, 360.0f), 0));
    for (const Parent& p : parents) {
        SCOPED_TRACE(p.name);
        const Twins t = twins(p, {Random::Range(-50.0f, 50.0f), 0, Random::Range(-50.0f, 50.0f)});
        // The twins are not reset between turns: each pose starts from what the one before left,
        // the infinite and NaN ones included.
        for (const Quaternion& q : turns) {
            t.byTransform->transform().setRotation(q);
            setWorldRotation(t.byShortcut->transform(), q);
            expectSamePose(t);
        }
    }
}

TEST_F(ChildPose, PlacesAPartBitForBitAsSetPositionUnderAnyParent) {
    Random::InitState(4);
    const Vec3 at{3, 0, -2};
    // `at` is also the place given to the parent, so the offset can be exactly zero, or zero with
    // a negative sign in y. 3.0000002f is the next float above 3, the smallest step away from it,
    // while 1e30f is so large that subtracting 3 changes nothing.
    std::vector<Vec3> places{
        {5, 0.5f, 7}, at, {3, -0.0f, -2}, {-0.0f, 0, 0}, {inf, 0, 1}, {1e30f, 0, -1e-30f}, {3.0000002f, 0, -2},
    };
    for (int i = 0; i < 200; ++i)
        places.push_back({Random::Range(-1000.0f, 1000.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1000.0f, 1000.0f)});
    for (const Parent& p : parents) {
        SCOPED_TRACE(p.name);
        const Twins t = twins(p, at);
        for (const Vec3& v : places) {
            t.byTransform->transform().setPosition(v);
            setWorldPosition(t.byShortcut->transform(), v);
            expectSamePose(t);
        }
    }
}

TEST_F(ChildPose, ARootIsTurnedAndPlacedByItsLocalValues) {
    GameObject& a = object("a");
    GameObject& b = object("b");
    // This quaternion turns nothing, just like the identity, but its signs differ. The bits have
    // to arrive as given, not tidied into {0, 0, 0, 1}.
    a.transform().setRotation({0, -0.0f, 0, -1});
    setWorldRotation(b.transform(), {0, -0.0f, 0, -1});
    a.transform().setPosition({-0.0f, 2, 3});
    setWorldPosition(b.transform(), {-0.0f, 2, 3});
    EXPECT_TRUE(sameBits(a.transform().localRotation(), b.transform().localRotation()));
    EXPECT_TRUE(sameBits(a.transform().localPosition(), b.transform().localPosition()));
}

// A muzzle ahead of a head that turns: read while its world values are
// dropped (as in a tower's step) and again once position() kept them.
TEST_F(ChildPose, AMuzzlesPositionIsWhatPositionGives) {
    Random::InitState(5);
    for (const Parent& p : parents) {
        SCOPED_TRACE(p.name);
        GameObject& head = object("head", {0.1f, 0, -0.2f}, &parentLike(p, {4, 0, 1}));
        // The muzzle sits 0.35 off the head's origin, so each turn of the head moves it although
        // its own local values stay the same.
        GameObject& muzzle = object("muzzle", {0, 0, 0.35f}, &head);
        for (int i = 0; i < 50; ++i) {
            setWorldRotation(head.transform(), Quaternion::Euler(0, Random::Range(0.0f, 360.0f), 0));
            // Has to be read before the position() call on the next line, which keeps the world
            // values; after it, the dropped case would no longer be tested.
            const Vec3 whileDropped = worldPositionOf(muzzle.transform());
            EXPECT_TRUE(sameBits(whileDropped, muzzle.transform().position()));
            EXPECT_TRUE(sameBits(worldPositionOf(muzzle.transform()), muzzle.transform().position()));
        }
    }
    // Without a parent the local position is the world position, and the -0.0f shows whether its
    // sign survives.
    GameObject& loose = object("loose", {-0.0f, 1, 2});
    EXPECT_TRUE(sameBits(worldPositionOf(loose.transform()), loose.transform().position()));
}

}  // namespace
}  // namespace tw
