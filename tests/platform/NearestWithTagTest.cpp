// GameObject::NearestWithTag answers from a grid; it must give what a walk
// over the whole tag list gives: the smallest distance, the first created of
// equal ones, nothing beyond the range, inactive objects left out, and the
// world as it is now (objects moved, activated, created or re-tagged since
// the last search).
#include "EngineFixture.h"

#include "platform/time/Random.h"

#include <cmath>
#include <limits>

namespace tw::test {
namespace {

using NearestWithTag = EngineTest;

GameObject* tagged(const std::string& name, const Vec3& at, const std::string& tag = "Target") {
    GameObject* go = GameObject::Create(name);
    go->setTag(tag);
    go->transform().setPosition(at);
    return go;
}

// The walk over the whole list the grid replaces.
GameObject* nearestByWalking(std::string_view tag, const Vec3& from, float range) {
    GameObject* best = nullptr;
    float shortest = std::numeric_limits<float>::infinity();
    for (GameObject* candidate : GameObject::AllWithTag(tag)) {
        if (!candidate->activeInHierarchy()) continue;
        const float distance = std::sqrt((from - candidate->transform().position()).sqrMagnitude());
        if (distance < shortest) {
            shortest = distance;
            best = candidate;
        }
    }
    return best && shortest <= range ? best : nullptr;
}

TEST_F(NearestWithTag, PicksTheNearestWithinRangeAndTheFirstCreatedOfEquals) {
    GameObject* far = tagged("far", {10, 0, 0});
    GameObject* left = tagged("left", {-3, 0, 0});
    GameObject* right = tagged("right", {3, 0, 0});
    tagged("other tag", {1, 0, 0}, "Other");
    struct Case {
        Vec3 from;
        float range;
        GameObject* expected;
    } cases[] = {
        {{0, 0, 0}, 5, left},        // a tie: the first created
        {{0, 0, 0}, 3, left},        // exactly at the range counts
        {{0, 0, 0}, 2.9f, nullptr},  // the nearest is out of range
        {{2, 0, 0}, 100, right},
        {{9, 0, 0}, 1, far},
        {{0, 4, 0}, 5, left},        // height counts in the distance
        {{0, 5, 0}, 5, nullptr},
        {{0, 0, 0}, -1, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameObject::NearestWithTag("Target", c.from, c.range), c.expected)
            << c.from.x << "," << c.from.y << " range " << c.range;
        EXPECT_EQ(GameObject::NearestWithTag("Target", c.from, c.range), nearestByWalking("Target", c.from, c.range));
    }
    EXPECT_EQ(GameObject::NearestWithTag("Missing", {0, 0, 0}, 100), nullptr);
}

TEST_F(NearestWithTag, SeesChangesMadeSinceTheLastSearch) {
    GameObject* a = tagged("a", {5, 0, 0});
    GameObject* b = tagged("b", {8, 0, 0});
    EXPECT_EQ(GameObject::NearestWithTag("Target", {0, 0, 0}, 10), a);
    a->SetActive(false);
    EXPECT_EQ(GameObject::NearestWithTag("Target", {0, 0, 0}, 10), b);
    b->transform().setPosition({20, 0, 0});
    EXPECT_EQ(GameObject::NearestWithTag("Target", {0, 0, 0}, 10), nullptr);
    GameObject* c = tagged("c", {1, 0, 1});
    EXPECT_EQ(GameObject::NearestWithTag("Target", {0, 0, 0}, 10), c);
    c->setTag("Other");
    a->SetActive(true);
    EXPECT_EQ(GameObject::NearestWithTag("Target", {0, 0, 0}, 10), a);
    Object::Destroy(a);
    engine.frame(0.02f);
    EXPECT_EQ(GameObject::NearestWithTag("Target", {0, 0, 0}, 30), b);
    // A child moves with its parent.
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->setTag("Target");
    parent->transform().setPosition({40, 0, 40});
    EXPECT_EQ(GameObject::NearestWithTag("Target", {40, 0, 41}, 2), child);
}

// Many objects on a crowded patch (several per cell, negative coordinates,
// shared distances on a lattice) against the walk, from many points and ranges.
TEST_F(NearestWithTag, AgreesWithAWalkOverTheWholeList) {
    Random::InitState(7);
    for (int i = 0; i < 400; ++i) {
        const float x = std::round(Random::Range(-30.0f, 30.0f)), z = std::round(Random::Range(-30.0f, 30.0f));
        GameObject* go = tagged("t" + std::to_string(i), {x, 0, z});
        if (i % 7 == 0) go->SetActive(false);
    }
    for (int q = 0; q < 300; ++q) {
        const Vec3 from{std::round(Random::Range(-35.0f, 35.0f)), 0, std::round(Random::Range(-35.0f, 35.0f))};
        const float range = Random::Range(0.0f, 12.0f);
        ASSERT_EQ(GameObject::NearestWithTag("Target", from, range), nearestByWalking("Target", from, range))
            << from.x << "," << from.z << " range " << range;
    }
}

}  // namespace
}  // namespace tw::test
