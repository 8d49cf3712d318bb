/*
 * Checks the physics world from two sides: sphere queries, and the enter messages sent during
 * physics steps. Small builders place sphere and box colliders, and a frame has to run before
 * these take part, because they join at their Start. Query results are compared in creation order,
 * once against a plain distance check over 400 spheres. The contact tests attach a sensor that
 * writes to the journal, move objects between frames and look at who was told about whom.
 */
#include "EngineFixture.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/time/Random.h"
#include "platform/physics/SphereCollider.h"
#include "platform/time/Time.h"

namespace tw::test {
namespace {

// Writes one note per sensor component, so an object with two sensors notes the same contact
// twice.
class Sensor : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) { note(gameObject().name() + " touched " + other.gameObject().name()); }
};

SphereCollider* sphere(const std::string& name, Vec3 at, float radius, bool trigger = false) {
    GameObject* go = GameObject::Create(name);
    go->transform().setPosition(at);
    auto* c = go->AddComponent<SphereCollider>();
    c->radius = radius;
    c->isTrigger = trigger;
    return c;
}

// The yaw is in degrees about the vertical axis. At 90, a size of {4, 1, 0.2} reaches 2 units each
// way along z and 0.1 along x.
BoxCollider* box(const std::string& name, Vec3 at, Vec3 size, float yaw = 0) {
    GameObject* go = GameObject::Create(name);
    go->transform().setPosition(at);
    go->transform().setRotation(Quaternion::Euler(0, yaw, 0));
    auto* c = go->AddComponent<BoxCollider>();
    c->size = size;
    return c;
}

std::vector<std::string> namesIn(const std::vector<Collider*>& found) {
    std::vector<std::string> names;
    for (Collider* c : found) names.push_back(c->gameObject().name());
    return names;
}

using PhysicsQueries = EngineTest;

TEST_F(PhysicsQueries, OverlapSphereFindsTouchingCollidersInCreationOrder) {
    sphere("far", {10, 0, 0}, 0.5f);
    box("turned", {3, 0, 0}, {4, 1, 0.2f}, 90);  // long along z once turned
    sphere("edge", {2.5f, 0, 0}, 0.5f);           // exactly touching at distance 2
    sphere("near", {0.5f, 0, 0}, 0.1f);
    box("beside", {0, 0, 2.9f}, {1, 1, 1});
    engine.frame(0.02f);  // colliders join at their Start
    std::vector<Collider*> found;
    // Nearest points: edge at 2.5 - 0.5 = 2.0, just touching; turned at 3 - 0.1 = 2.9; beside at
    // 2.9 - 0.5 = 2.4. If the yaw were ignored, turned would reach in to x = 1 and be found.
    EXPECT_EQ(Physics::OverlapSphere(Vec3(), 2.0f, found), 2);
    EXPECT_EQ(namesIn(found), (std::vector<std::string>{"edge", "near"}));
    Physics::OverlapSphere({3, 0, 1.9f}, 0.1f, found);  // inside the turned box only
    EXPECT_EQ(namesIn(found), std::vector<std::string>{"turned"});
    EXPECT_EQ(namesIn(Physics::OverlapSphere({0, 0, 2.3f}, 0.2f)), std::vector<std::string>{"beside"});
}

TEST_F(PhysicsQueries, GridAnswersMatchAScanOfEveryCollider) {
    Random::InitState(7);
    std::vector<SphereCollider*> all;
    // Eight of the 400 spheres (i = 0, 50, up to 350) may have a radius of up to 30, the others at
    // most 1.5, so the grid has to cope with very unequal sizes.
    for (int i = 0; i < 400; ++i)
        all.push_back(sphere("s" + std::to_string(i), {Random::Range(-40.0f, 40.0f), 0, Random::Range(-40.0f, 40.0f)},
                             Random::Range(0.1f, i % 50 == 0 ? 30.0f : 1.5f)));
    engine.frame(0.02f);
    std::vector<Collider*> found;
    for (int q = 0; q < 50; ++q) {
        const Vec3 c(Random::Range(-45.0f, 45.0f), 0, Random::Range(-45.0f, 45.0f));
        const float r = Random::Range(0.0f, 6.0f);
        Physics::OverlapSphere(c, r, found);
        std::vector<Collider*> expected;
        // The spheres have no parent and no scale, so the radius holds in world units. Walking
        // them as created gives the order the query must return.
        for (SphereCollider* s : all)
            if (Vec3::Distance(s->transform().position(), c) <= s->radius + r) expected.push_back(s);
        ASSERT_EQ(found, expected) << "query " << q;
    }
}

TEST_F(PhysicsQueries, DisabledInactiveAndUnstartedCollidersAreNotFound) {
    SphereCollider* disabled = sphere("disabled", {}, 1);
    SphereCollider* inactive = sphere("inactive", {}, 1);
    engine.frame(0.02f);
    disabled->setEnabled(false);
    inactive->gameObject().SetActive(false);
    // No frame runs after this line, so it stays unstarted through both queries.
    sphere("fresh", {}, 1);  // not started yet
    EXPECT_TRUE(Physics::OverlapSphere({}, 1).empty());
    disabled->setEnabled(true);
    // Enabling works without another frame, since this collider has already started. The other two
    // stay hidden.
    EXPECT_EQ(namesIn(Physics::OverlapSphere({}, 1)), std::vector<std::string>{"disabled"});
}

using TriggerContacts = EngineTest;

TEST_F(TriggerContacts, EnterIsSentOncePerContactToBothSides) {
    SphereCollider* ant = sphere("ant", {-3, 0, 0}, 0.5f);
    ant->gameObject().AddComponent<Sensor>();
    sphere("box", {0, 0, 0}, 1, true)->gameObject().AddComponent<Sensor>();
    sphere("rock", {-3, 0, 0}, 1);  // overlaps the ant: two solid colliders never report
    // A second sensor on the ant, which is why "ant touched box" is expected twice below.
    ant->gameObject().AddComponent<Sensor>();
    engine.frame(0.02f);
    EXPECT_TRUE(journal().empty());

    // The distance to the box drops from 3 to 1, under the radii's sum of 1.5.
    ant->transform().setPosition({-1, 0, 0});
    engine.frame(0.02f);
    EXPECT_EQ(journal(), (std::vector<std::string>{"ant touched box", "ant touched box", "box touched ant"}));
    engine.runFrames(5);  // staying inside: nothing new
    EXPECT_EQ(journal().size(), 3u);

    ant->transform().setPosition({-5, 0, 0});
    // A step has to see the ant outside, or the old contact would not end and coming back would
    // not count as a new one.
    engine.frame(0.02f);
    ant->transform().setPosition({0, 0, 0});
    engine.frame(0.02f);
    EXPECT_EQ(count("box touched ant"), 2);  // left and came back
}

TEST_F(TriggerContacts, NoContactsWhilePausedAndNoneForDisabledReceivers) {
    SphereCollider* ant = sphere("ant", {-3, 0, 0}, 0.5f);
    auto* sensor = ant->gameObject().AddComponent<Sensor>();
    sphere("box", {0, 0, 0}, 1, true);
    engine.frame(0.02f);
    ant->transform().setPosition({0, 0, 0});
    Time::setTimeScale(0);
    engine.runFrames(5);  // no physics steps, so no contacts
    EXPECT_TRUE(journal().empty());
    // Switched off before time resumes, so the first step that sees the overlap finds no enabled
    // receiver. The box has no sensor of its own.
    sensor->setEnabled(false);
    Time::setTimeScale(1);
    engine.frame(0.02f);
    EXPECT_TRUE(journal().empty());
}

}  // namespace
}  // namespace tw::test
