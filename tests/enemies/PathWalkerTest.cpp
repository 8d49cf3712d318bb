// PathWalker::step keeps the look rotation between steps and stops turning
// once it faces the way; it must walk exactly where working everything out
// every step walks, and face the same way within float rounding, on straight
// legs, through sharp corners and right at the way points.
#include "enemies/PathWalker.h"
#include "platform/engine/Engine.h"
#include "platform/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

namespace tw::test {
namespace {

// The step as it was written before the heading was kept.
bool referenceStep(Transform& mover, const Transform& target, float speed, float rotationSpeed, float dt,
                   float sensitivity) {
    const Vec3 goal = target.position();
    const Vec3 from = mover.position();
    const Vec3 d = goal - from;
    mover.setPosition(Vec3::MoveTowards(from, goal, speed * dt));
    if (d.sqrMagnitude() > 0)
        mover.setRotation(Quaternion::Slerp(mover.rotation(), Quaternion::LookRotation(d), dt * rotationSpeed));
    return Vec3::Distance(mover.position(), goal) <= sensitivity;
}

// Near the origin and far from it, where rounding turns the way to the way
// point by more between steps.
TEST(PathWalker, WalksWhereTheStepWorkedOutEachTimeWalksAndFacesTheSameWay) {
    Engine engine;
    const std::vector<Vec3> corners{{0, 0, 0},   {6, 0, 0},   {6, 0, 0.05f}, {-3, 0, 4},
                                    {-3, 0, 4.00001f}, {10, 0, -7}, {10, 0, -7}, {0, 0, 0}};
    struct Walker {
        GameObject* go;
        std::size_t next = 1;
        PathWalker::Heading heading{};
    } kept{GameObject::Create("kept")}, reference{GameObject::Create("reference")};
    for (const Vec3 offset : {Vec3{0, 0, 0}, Vec3{3000, 0, -2000}}) {
        std::vector<GameObject*> points;
        for (const Vec3& c : corners) {
            points.push_back(GameObject::Create("W"));
            points.back()->transform().setPosition(c + offset);
        }
        kept.go->transform().setPosition(offset);
        reference.go->transform().setPosition(offset);
        for (float speed : {1.0f, 3.5f, 40.0f}) {
            for (int step = 0; step < 5000 && kept.next < corners.size(); ++step) {
                const float dt = 0.02f, turnRate = 5, sensitivity = 0.1f;
                const bool keptArrived = PathWalker::step(kept.go->transform(), points[kept.next]->transform(), speed,
                                                          turnRate, dt, sensitivity, kept.heading);
                const bool referenceArrived = referenceStep(
                    reference.go->transform(), points[reference.next]->transform(), speed, turnRate, dt, sensitivity);
                ASSERT_EQ(keptArrived, referenceArrived) << "step " << step;
                ASSERT_EQ(kept.go->transform().position(), reference.go->transform().position()) << "step " << step;
                // Angle resolves about 0.03 degrees near zero (one rounding
                // step of the dot product): 0.1 degrees is a few rounding steps.
                ASSERT_LT(Quaternion::Angle(kept.go->transform().rotation(), reference.go->transform().rotation()), 0.1f)
                    << "step " << step << " speed " << speed << " offset " << offset.x;
                if (keptArrived) ++kept.next, ++reference.next;
            }
            EXPECT_EQ(kept.next, corners.size());
            kept.next = reference.next = 1;
        }
    }
}

// Arrival is decided on the squared distance; it must agree with the distance
// test at the sensitivity and one rounding step either side, for a root
// walker and for one under a moved, turned and scaled parent (whose world
// position is read back), at ordinary and absurd speeds.
TEST(PathWalker, ArrivesExactlyWhenTheDistanceLeftIsWithinTheSensitivity) {
    Engine engine;
    GameObject* parent = GameObject::Create("parent");
    parent->transform().setPosition({3, 0, -2});
    parent->transform().setRotation(Quaternion::LookRotation({1, 0, 1}));
    parent->transform().setLocalScale({2, 2, 2});
    GameObject* goal = GameObject::Create("goal");
    goal->transform().setPosition({1.3f, 0, 0.7f});
    const Vec3 start{-0.4f, 0, 0.1f};
    constexpr float inf = std::numeric_limits<float>::infinity();
    for (Transform* under : {static_cast<Transform*>(nullptr), &parent->transform()}) {
        GameObject* kept = GameObject::Create("kept", under);
        GameObject* reference = GameObject::Create("reference", under);
        for (const float speed : {0.5f, 3.0f, 1e30f}) {
            reference->transform().setPosition(start);
            referenceStep(reference->transform(), goal->transform(), speed, 5, 0.02f, 0);
            const float left = Vec3::Distance(reference->transform().position(), goal->transform().position());
            for (const float sensitivity : {left, std::nextafter(left, 0.0f), std::nextafter(left, inf), 0.0f}) {
                kept->transform().setPosition(start);
                reference->transform().setPosition(start);
                PathWalker::Heading heading{};
                EXPECT_EQ(PathWalker::step(kept->transform(), goal->transform(), speed, 5, 0.02f, sensitivity, heading),
                          referenceStep(reference->transform(), goal->transform(), speed, 5, 0.02f, sensitivity))
                    << "parented " << (under != nullptr) << " speed " << speed << " sensitivity " << sensitivity;
            }
        }
    }
}

// The loop over the ants steps a root through its own values, untold; it
// must walk and turn bit for bit as the telling step does: on straight legs
// and round corners, near the origin and far from it, within a cell and
// across cells, and right onto a way point.
TEST(PathWalker, AnUntoldRootWalksAndTurnsBitForBitAsATellingStepDoes) {
    Engine engine;
    const std::vector<Vec3> corners{{0, 0, 0}, {9, 0, 0.03f}, {9, 0, 7}, {-5, 0, 7.0001f}, {-5, 0, 7.0001f}, {0, 0, 0}};
    const auto sameBits = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (const Vec3 offset : {Vec3{0, 0, 0}, Vec3{-4000, 0, 2500}}) {
        std::vector<GameObject*> points;
        for (const Vec3& c : corners) {
            points.push_back(GameObject::Create("W"));
            points.back()->transform().setPosition(c + offset);
        }
        for (const float speed : {1.0f, 6.0f, 700.0f}) {
            GameObject* told = GameObject::Create("told");
            GameObject* untold = GameObject::Create("untold");
            told->transform().setPosition(offset);
            untold->transform().setPosition(offset);
            PathWalker::Heading toldHeading{}, untoldHeading{};
            std::size_t next = 1;
            for (int step = 0; step < 4000 && next < corners.size(); ++step) {
                const Transform& goal = points[next]->transform();
                const bool toldArrived =
                    PathWalker::step(told->transform(), goal, speed, 5, 0.02f, 0.1f, toldHeading);
                const bool untoldArrived = PathWalker::stepUntold(untold->transform(), goal.position(), speed, 5,
                                                                  0.02f, 0.1f, untoldHeading);
                ASSERT_EQ(toldArrived, untoldArrived) << "step " << step;
                ASSERT_TRUE(sameBits(told->transform().position(), untold->transform().position())) << "step " << step;
                ASSERT_TRUE(sameBits(told->transform().rotation(), untold->transform().rotation())) << "step " << step;
                if (toldArrived) ++next;
            }
            EXPECT_EQ(next, corners.size()) << "speed " << speed;
        }
    }
}

// A root walker that has turned all the way skips looking at its rotation
// until something else turns it; whatever turns it, its next untold step
// turns back from there bit for bit as the telling step does.
TEST(PathWalker, AnUntoldRootTurnedByAnythingElseTurnsBackAsATellingStepDoes) {
    struct Case {
        const char* name;
        std::function<void(Transform&, Transform& parent)> turn;
    };
    const Quaternion aside = Quaternion::Euler({0, 100, 0});
    const std::vector<Case> cases{
        {"setRotation", [&](Transform& t, Transform&) { t.setRotation(aside); }},
        {"setLocalRotation", [&](Transform& t, Transform&) { t.setLocalRotation(aside); }},
        {"setPositionAndRotation", [&](Transform& t, Transform&) { t.setPositionAndRotation(t.position(), aside); }},
        {"Rotate", [](Transform& t, Transform&) { t.Rotate({0, 45, 0}); }},
        {"LookAt", [](Transform& t, Transform&) { t.LookAt(t.position() + Vec3{-1, 0, 1}); }},
        {"a turn back to the same rotation", [](Transform& t, Transform&) { t.setRotation(t.rotation()); }},
        {"put under a turned parent and let go", [](Transform& t, Transform& parent) {
             t.SetParent(&parent, false);
             t.SetParent(nullptr, true);
         }},
    };
    const auto sameBits = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        GameObject* parent = GameObject::Create("parent");
        parent->transform().setRotation(Quaternion::Euler({0, -70, 0}));
        GameObject* told = GameObject::Create("told");
        GameObject* untold = GameObject::Create("untold");
        GameObject* point = GameObject::Create("W");
        point->transform().setPosition({30, 0, 4});
        const Vec3 goal = point->transform().position();
        PathWalker::Heading toldHeading{}, untoldHeading{};
        for (int step = 0; step < 400; ++step) {
            if (step == 200) {
                ASSERT_TRUE(untoldHeading.aligned);
                c.turn(told->transform(), parent->transform());
                c.turn(untold->transform(), parent->transform());
            }
            PathWalker::step(told->transform(), point->transform(), 3, 5, 0.02f, 0.1f, toldHeading);
            PathWalker::stepUntold(untold->transform(), goal, 3, 5, 0.02f, 0.1f, untoldHeading);
            ASSERT_TRUE(sameBits(told->transform().position(), untold->transform().position())) << "step " << step;
            ASSERT_TRUE(sameBits(told->transform().rotation(), untold->transform().rotation())) << "step " << step;
        }
    }
}

}  // namespace
}  // namespace tw::test
