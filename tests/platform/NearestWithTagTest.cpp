// GameObject::NearestWithTag answers from a grid; it must give what a walk
// over the whole tag list gives: the smallest distance, the first created of
// equal ones, nothing beyond the range, inactive objects left out, and the
// world as it is now (objects moved, activated, created or re-tagged since
// the last search).
#include "EngineFixture.h"

#include "platform/time/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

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

// Around the edges of the grid's cells (4 wide, the one beside zero 8): a
// cell is passed over only when nothing in it can be as near as the best
// found, so a nearer object just across an edge, a tie in another cell with
// the earlier creation, and one in a corner cell exactly at the range count.
TEST_F(NearestWithTag, AnswersAcrossCellEdges) {
    struct Case {
        const char* name;
        std::vector<Vec3> objects;  // in creation order
        Vec3 from;
        float range;
        int expected;  // index into objects, -1 for none
    } cases[] = {
        {"tie in the next cell, created first", {{5.5f, 0, 0}, {1.5f, 0, 0}}, {3.5f, 0, 0}, 5, 0},
        {"tie in the next row, created first", {{0, 0, -2.5f}, {0, 0, -6.5f}}, {0, 0, -4.5f}, 5, 0},
        {"tie at the very edge of the next cell", {{4, 0, 0}, {0, 0, 0}}, {2, 0, 0}, 5, 0},
        {"nearer just across the edge", {{2, 0, 0}, {4.25f, 0, 0}}, {3.5f, 0, 0}, 5, 1},
        {"the wide cell beside zero seen from below", {{-7.5f, 0, 0}, {-2.5f, 0, 0}}, {-4.5f, 0, 0}, 5, 1},
        {"across the wide cell beside zero", {{-1.5f, 0, 0}, {-4.5f, 0, 0}}, {-3.5f, 0, 0}, 5, 1},
        {"corner cell exactly at the range", {{4, 0, 4}}, {3, 0, 3}, std::sqrt(2.0f), 0},
        {"corner cell just beyond the range", {{4, 0, 4}}, {3, 0, 3}, 1.414f, -1},
        {"far corner nearer than the own cell", {{0.5f, 0, 0.5f}, {-4.1f, 0, -4.1f}}, {-3.9f, 0, -3.9f}, 9, 1},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const std::string tag = "Edge" + std::to_string(i);
        std::vector<GameObject*> made;
        for (const Vec3& at : c.objects) made.push_back(tagged(tag + "-" + std::to_string(made.size()), at, tag));
        GameObject* expected = c.expected < 0 ? nullptr : made[static_cast<std::size_t>(c.expected)];
        EXPECT_EQ(GameObject::NearestWithTag(tag, c.from, c.range), expected) << c.name;
        EXPECT_EQ(nearestByWalking(tag, c.from, c.range), expected) << c.name;
    }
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

// What happens to an object after the tag's grid was made (by a first
// search), each case in a fresh engine: the search must see it.
struct AfterGridCase {
    const char* name;
    // Acts on the world; returns the object the search must find (or nullptr).
    GameObject* (*act)(Engine& engine);
    Vec3 from;
    float range;
};

GameObject* tiedLaterCreatedMovesIn(Engine&) {
    GameObject* first = tagged("first", {-20, 0, 0});
    GameObject* second = tagged("second", {2, 0, 9});
    GameObject::NearestWithTag("Target", {}, 1);
    second->transform().setPosition({-2, 0, 0});  // another cell, as near as `first` will be
    first->transform().setPosition({2, 0, 0});
    return first;
}
GameObject* exactlyAtRangeOnACellEdge(Engine&) {
    GameObject* edge = tagged("edge", {30, 0, 0});
    GameObject::NearestWithTag("Target", {}, 1);
    edge->transform().setPosition({8, 0, 0});
    return edge;
}
GameObject* deactivated(Engine&) {
    GameObject* a = tagged("a", {1, 0, 0});
    GameObject* b = tagged("b", {5, 0, 0});
    GameObject::NearestWithTag("Target", {}, 1);
    a->SetActive(false);
    return b;
}
GameObject* parentDeactivated(Engine&) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->setTag("Target");
    GameObject::NearestWithTag("Target", {}, 1);
    parent->SetActive(false);
    return nullptr;
}
GameObject* retaggedIn(Engine&) {
    GameObject* other = tagged("other", {1, 0, 1}, "Other");
    GameObject::NearestWithTag("Target", {}, 1);
    other->transform().setPosition({-3, 0, -3});
    other->setTag("Target");
    return other;
}
GameObject* retaggedOutAndMoved(Engine&) {
    GameObject* a = tagged("a", {1, 0, 0});
    GameObject::NearestWithTag("Target", {}, 1);
    a->setTag("Other");
    a->transform().setPosition({40, 0, 0});
    a->setTag("Target");
    return nullptr;  // it is back, but far away
}
GameObject* destroyedNotYetRemoved(Engine&) {
    GameObject* a = tagged("a", {1, 0, 0});
    GameObject::NearestWithTag("Target", {}, 1);
    Object::Destroy(a);
    return a;  // still there until the end of the frame, as in the tag list
}
GameObject* destroyedAndRemoved(Engine& engine) {
    GameObject* a = tagged("a", {1, 0, 0});
    GameObject* b = tagged("b", {4, 0, 4});
    GameObject::NearestWithTag("Target", {}, 1);
    Object::Destroy(a);
    a->transform().setPosition({9, 0, 9});  // moved in its last frame
    engine.frame(0.02f);
    return b;
}
GameObject* createdAndMovedInTheSameFrame(Engine&) {
    GameObject::NearestWithTag("Target", {}, 1);
    GameObject* late = tagged("late", {100, 0, 100});
    late->transform().setPosition({0, 0, 6});
    return late;
}
GameObject* copiedWhereTheOriginalStood(Engine&) {
    GameObject* original = tagged("original", {50, 0, 50});
    GameObject::NearestWithTag("Target", {}, 1);
    GameObject* copy = Object::Instantiate(*original);
    original->transform().setPosition({90, 0, 90});
    return copy;
}
GameObject* parentedUnderAMovingParent(Engine&) {
    GameObject* a = tagged("a", {30, 0, 30});
    GameObject* parent = GameObject::Create("parent");
    GameObject::NearestWithTag("Target", {}, 1);
    a->transform().SetParent(&parent->transform(), false);  // keeps its local place: (30, 0, 30) from the parent
    parent->transform().setPosition({-29, 0, -31});
    return a;
}
GameObject* unparentedKeepingItsLocalPlace(Engine&) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().setPosition({60, 0, 60});
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->setTag("Target");
    child->transform().setLocalPosition({1, 0, 2});
    GameObject::NearestWithTag("Target", {}, 1);
    child->transform().SetParent(nullptr, false);
    child->transform().setPosition({1, 0, 1});
    return child;
}
GameObject* hugeAndNonFinitePlaces(Engine&) {
    GameObject* huge = tagged("huge", {0, 0, 0});
    GameObject* nan = tagged("nan", {0, 0, 0});
    GameObject* infinite = tagged("infinite", {0, 0, 0});
    GameObject::NearestWithTag("Target", {}, 1);
    huge->transform().setPosition({3e9f, 0, -3e9f});
    nan->transform().setPosition({std::nanf(""), 0, 3e9f});
    infinite->transform().setPosition({std::numeric_limits<float>::infinity(), 0, -3e9f});
    return huge;
}
// Within an endless range an infinitely far object is at distance infinity,
// which is within it: its place rules it out.
GameObject* onlyInfinitelyFarWithAnEndlessRange(Engine&) {
    GameObject* infinite = tagged("infinite", {0, 0, 0});
    GameObject::NearestWithTag("Target", {}, 1);
    infinite->transform().setPosition({0, 0, -std::numeric_limits<float>::infinity()});
    return nullptr;
}
GameObject* hugeRange(Engine&) {
    GameObject* far = tagged("far", {0, 0, 0});
    GameObject::NearestWithTag("Target", {}, 1);
    far->transform().setPosition({1e19f, 0, 0});
    return far;
}

void PrintTo(const AfterGridCase& c, std::ostream* out) { *out << c.name; }

class NearestAfterGrid : public EngineTest, public ::testing::WithParamInterface<AfterGridCase> {};

TEST_P(NearestAfterGrid, SeesTheWorldAsItIsNow) {
    const AfterGridCase& c = GetParam();
    GameObject* expected = c.act(engine);
    EXPECT_EQ(GameObject::NearestWithTag("Target", c.from, c.range), expected);
    EXPECT_EQ(GameObject::NearestWithTag("Target", c.from, c.range), nearestByWalking("Target", c.from, c.range));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NearestAfterGrid,
    ::testing::Values(AfterGridCase{"TiedLaterCreatedMovesIn", tiedLaterCreatedMovesIn, {0, 0, 0}, 5},
                      AfterGridCase{"ExactlyAtRangeOnACellEdge", exactlyAtRangeOnACellEdge, {0, 0, 0}, 8},
                      AfterGridCase{"Deactivated", deactivated, {0, 0, 0}, 10},
                      AfterGridCase{"ParentDeactivated", parentDeactivated, {0, 0, 0}, 10},
                      AfterGridCase{"RetaggedIn", retaggedIn, {0, 0, 0}, 5},
                      AfterGridCase{"RetaggedOutAndMoved", retaggedOutAndMoved, {0, 0, 0}, 10},
                      AfterGridCase{"DestroyedNotYetRemoved", destroyedNotYetRemoved, {0, 0, 0}, 10},
                      AfterGridCase{"DestroyedAndRemoved", destroyedAndRemoved, {0, 0, 0}, 10},
                      AfterGridCase{"CreatedAndMovedInTheSameFrame", createdAndMovedInTheSameFrame, {0, 0, 0}, 6},
                      AfterGridCase{"CopiedWhereTheOriginalStood", copiedWhereTheOriginalStood, {50, 0, 51}, 2},
                      AfterGridCase{"ParentedUnderAMovingParent", parentedUnderAMovingParent, {0, 0, 0}, 2},
                      AfterGridCase{"UnparentedKeepingItsLocalPlace", unparentedKeepingItsLocalPlace, {0, 0, 0}, 2},
                      AfterGridCase{"HugeAndNonFinitePlaces", hugeAndNonFinitePlaces, {3e9f, 0, -3e9f}, 1e9f},
                      AfterGridCase{"OnlyInfinitelyFarWithAnEndlessRange", onlyInfinitelyFarWithAnEndlessRange,
                                    {0, 0, 0}, std::numeric_limits<float>::infinity()},
                      AfterGridCase{"HugeRange", hugeRange, {0, 0, 0}, 2e19f}),
    [](const ::testing::TestParamInfo<AfterGridCase>& info) { return std::string(info.param.name); });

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

namespace tw::test {
namespace {

// The grids are made once and then kept up to date through a long run of
// random changes: small moves (mostly within a cell), jumps, activation,
// re-tagging between the two searched tags, copies, parents gained, lost and
// moved, and destruction with its frame; after every few changes both must
// agree with the walk.
TEST_F(NearestWithTag, StaysRightThroughARunOfChanges) {
    Random::InitState(11);
    std::vector<GameObject*> live;
    for (int i = 0; i < 150; ++i)
        live.push_back(tagged("t" + std::to_string(i), {Random::Range(-40.0f, 40.0f), 0, Random::Range(-40.0f, 40.0f)}));
    GameObject* carrier = GameObject::Create("carrier");
    GameObject::NearestWithTag("Target", {}, 1);
    const auto pick = [&] { return live[static_cast<std::size_t>(Random::Range(0, static_cast<int>(live.size())))]; };
    for (int change = 0; change < 3000; ++change) {
        GameObject* o = pick();
        Transform& t = o->transform();
        switch (Random::Range(0, 10)) {
        case 0: t.setPosition({Random::Range(-40.0f, 40.0f), Random::Range(-2.0f, 2.0f), Random::Range(-40.0f, 40.0f)}); break;
        case 1: o->SetActive(!o->activeSelf()); break;
        case 2: o->setTag(o->CompareTag("Target") ? "Other" : "Target"); break;
        case 3: live.push_back(Object::Instantiate(*o)); break;
        case 4: t.SetParent(t.parent() ? nullptr : &carrier->transform(), Random::Range(0, 2) == 0); break;
        case 5: carrier->transform().setPosition({Random::Range(-20.0f, 20.0f), 0, Random::Range(-20.0f, 20.0f)}); break;
        case 6:
            if (live.size() > 20) {
                Object::Destroy(o);
                live.erase(std::find(live.begin(), live.end(), o));
                engine.frame(0.02f);
            }
            break;
        default: t.setPosition(t.position() + Vec3{Random::Range(-0.7f, 0.7f), 0, Random::Range(-0.7f, 0.7f)}); break;
        }
        if (change % 5 != 0) continue;
        const Vec3 from{Random::Range(-45.0f, 45.0f), 0, Random::Range(-45.0f, 45.0f)};
        const float range = Random::Range(0.0f, 15.0f);
        // Both tags have grids (the second from its first search on), kept at once.
        for (const char* tag : {"Target", "Other"})
            ASSERT_EQ(GameObject::NearestWithTag(tag, from, range), nearestByWalking(tag, from, range))
                << tag << " after change " << change << " from " << from.x << "," << from.z << " range " << range;
    }
}

}  // namespace
}  // namespace tw::test
