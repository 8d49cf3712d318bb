/*
 * Checks overlap queries, the downward pick and trigger messages on small worlds whose answers are
 * worked out by hand or by a plain scan. Helpers create named colliders, and a frame must run
 * before these can be found, since they join the world at their Start. Contacts are checked
 * through the fixture's journal, to which behaviours on the colliders' objects add a line for each
 * message they get. The tests that run a table of cases destroy their objects and run one more
 * frame after each case, so none meets the leftovers of another.
 */
#include "EngineFixture.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/Random.h"
#include "platform/physics/SphereCollider.h"
#include "platform/time/Time.h"

#include <functional>
#include <limits>

namespace tw::test {
namespace {

class Sensor : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) { note(gameObject().name() + " touched " + other.gameObject().name()); }
};

// The collider is returned rather than its object, since the tests go on to change the radius, the
// flags or, through the collider, the transform.
SphereCollider* sphere(const std::string& name, Vec3 at, float radius, bool trigger = false) {
    GameObject* go = GameObject::Create(name);
    go->transform().setPosition(at);
    auto* c = go->AddComponent<SphereCollider>();
    c->setRadius(radius);
    c->setTrigger(trigger);
    return c;
}

// The yaw is in degrees about y. A NaN passed as size or yaw goes straight into the shape, which
// the pick test makes use of.
BoxCollider* box(const std::string& name, Vec3 at, Vec3 size, float yaw = 0) {
    GameObject* go = GameObject::Create(name);
    go->transform().setPosition(at);
    go->transform().setRotation(Quaternion::Euler(0, yaw, 0));
    auto* c = go->AddComponent<BoxCollider>();
    c->setSize(size);
    return c;
}

// Keeps the order of the results, so comparing the names also checks the order of the answer.
std::vector<std::string> namesIn(const std::vector<Collider*>& found) {
    std::vector<std::string> names;
    for (Collider* c : found) names.push_back(c->gameObject().name());
    return names;
}

using PhysicsQueries = EngineTest;

// Turned by 90 degrees, the long box spans only 2.9 to 3.1 on x, out of reach of the radius 2;
// unturned it would begin at 1 and be found. The box named beside starts at z 2.4, also too far,
// while a distance of exactly 2 counts as touching.
TEST_F(PhysicsQueries, OverlapSphereFindsTouchingCollidersInCreationOrder) {
    sphere("far", {10, 0, 0}, 0.5f);
    box("turned", {3, 0, 0}, {4, 1, 0.2f}, 90);  // long along z once turned
    sphere("edge", {2.5f, 0, 0}, 0.5f);           // exactly touching at distance 2
    sphere("near", {0.5f, 0, 0}, 0.1f);
    box("beside", {0, 0, 2.9f}, {1, 1, 1});
    engine.frame(0.02f);  // colliders join at their Start
    std::vector<Collider*> found;
    EXPECT_EQ(Physics::OverlapSphere(Vec3(), 2.0f, found), 2);
    EXPECT_EQ(namesIn(found), (std::vector<std::string>{"edge", "near"}));
    // The turned box runs to 2 along z, so this centre lies in it; unturned it would end at 0.1.
    Physics::OverlapSphere({3, 0, 1.9f}, 0.1f, found);  // inside the turned box only
    EXPECT_EQ(namesIn(found), std::vector<std::string>{"turned"});
    EXPECT_EQ(namesIn(Physics::OverlapSphere({0, 0, 2.3f}, 0.2f)), std::vector<std::string>{"beside"});
}

// Eight of the 400 spheres, those with i a multiple of 50, may have a radius of up to 30, so
// shapes covering a large part of the area are tried along with small ones.
TEST_F(PhysicsQueries, GridAnswersMatchAScanOfEveryCollider) {
    Random::InitState(7);
    std::vector<SphereCollider*> all;
    for (int i = 0; i < 400; ++i)
        all.push_back(sphere("s" + std::to_string(i), {Random::Range(-40.0f, 40.0f), 0, Random::Range(-40.0f, 40.0f)},
                             Random::Range(0.1f, i % 50 == 0 ? 30.0f : 1.5f)));
    engine.frame(0.02f);
    std::vector<Collider*> found;
    for (int q = 0; q < 50; ++q) {
        const Vec3 c(Random::Range(-45.0f, 45.0f), 0, Random::Range(-45.0f, 45.0f));
        const float r = Random::Range(0.0f, 6.0f);
        Physics::OverlapSphere(c, r, found);
        // The spheres are walked as they were created, so the expected list is in the order of the
        // answer without sorting. The test is "at most", because shapes that just touch count.
        std::vector<Collider*> expected;
        for (SphereCollider* s : all)
            if (Vec3::Distance(s->transform().position(), c) <= s->radius() + r) expected.push_back(s);
        ASSERT_EQ(found, expected) << "query " << q;
    }
}

TEST_F(PhysicsQueries, DisabledInactiveAndUnstartedCollidersAreNotFound) {
    SphereCollider* disabled = sphere("disabled", {}, 1);
    SphereCollider* inactive = sphere("inactive", {}, 1);
    engine.frame(0.02f);
    // Both changes must take effect at once, as no frame runs before the next query.
    disabled->setEnabled(false);
    inactive->gameObject().SetActive(false);
    sphere("fresh", {}, 1);  // not started yet
    EXPECT_TRUE(Physics::OverlapSphere({}, 1).empty());
    // Switching the collider on brings it back without a frame. The inactive one and the one not
    // started yet stay out.
    disabled->setEnabled(true);
    EXPECT_EQ(namesIn(Physics::OverlapSphere({}, 1)), std::vector<std::string>{"disabled"});
}

// The pointer's downward ray picks the highest point among the shapes under
// it, the newer collider on a tie. A shape with a NaN anywhere is never
// picked, whether it joined the world before or after the others under the
// point (the grid visits them in either order).
struct PickCase {
    std::string what;
    std::function<void()> build;
    std::string picked;           // "" for none
    // Height of the expected hit point; not looked at when nothing is to be picked.
    float hitY;
};

// Runs 25 cases: four with sound shapes, and seven spoilt shapes each tried alone, made before the
// ground and made after it.
TEST_F(PhysicsQueries, PickTopDownTakesTheHighestShapeAndNeverOneWithNaN) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Returns a function that builds the shape later, when its case runs. It copies the name and
    // the spoiling step, since both parameters are gone by then. Unspoilt, the sphere's top would
    // be at 7, above the ground's 1, so it would win if it were not refused.
    auto nanSphere = [&](const std::string& name, std::function<void(SphereCollider&)> spoil) {
        return [=] { spoil(*sphere(name, {0, 5, 0}, 2)); };
    };
    auto ground = [] { sphere("ground", {0, 0, 0}, 1); };
    const std::vector<std::pair<std::string, std::function<void()>>> spoilt{
        {"centre x", nanSphere("bad", [&](SphereCollider& s) { s.transform().setPosition({nan, 5, 0}); })},
        {"centre y", nanSphere("bad", [&](SphereCollider& s) { s.transform().setPosition({0, nan, 0}); })},
        {"radius", nanSphere("bad", [&](SphereCollider& s) { s.setRadius(nan); })},
        {"height of an endless sphere infinitely far",
         nanSphere("bad", [&](SphereCollider& s) {
             // Neither value is NaN by itself, but infinity less infinity is, so the NaN appears
             // only in the height worked out from them.
             s.setRadius(inf);
             s.transform().setPosition({inf, 5, 0});
         })},
        {"box centre", [&] { box("bad", {0, nan, 0}, {4, 4, 4}); }},
        {"box size", [&] { box("bad", {0, 5, 0}, {4, nan, 4}); }},
        {"box turn", [&] { box("bad", {0, 5, 0}, {4, 4, 4}, nan); }},
    };
    // The high sphere tops out at 2 + 1 = 3, while the low one, 1 off the point, reaches only
    // about 1.12 there. The slab's top face is at 1 + 0.5 = 1.5, above the sphere's 1, and its
    // turn about y does not change that.
    std::vector<PickCase> cases{
        {"the higher of two spheres", [] { sphere("high", {0, 2, 0}, 1); sphere("low", {0, 0, 1}, 1.5f); }, "high", 3},
        {"a tie goes to the newer", [] { sphere("older", {0, 0, 0}, 1); sphere("newer", {0, 0, 0}, 1); }, "newer", 1},
        {"a box's top face", [] { sphere("low", {0, 0, 0}, 1); box("slab", {0, 1, 0}, {2, 1, 2}, 30); }, "slab", 1.5f},
        {"nothing under the point", [] { sphere("aside", {3, 0, 0}, 1); }, "", 0},
    };
    for (const auto& [field, spoil] : spoilt) {
        cases.push_back({"NaN " + field + ", alone", spoil, "", 0});
        cases.push_back({"NaN " + field + ", made first", [=] { spoil(); ground(); }, "ground", 1});
        cases.push_back({"NaN " + field + ", made last", [=] { ground(); spoil(); }, "ground", 1});
    }
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.build();
        engine.frame(0.02f);
        // Starts at a value no case expects, so a pick that left the hit point unwritten would
        // fail the comparison below.
        Vec3 hit{-1, -1, -1};
        Collider* picked = Engine::current().physics().pickTopDown(0, 0, &hit);
        EXPECT_EQ(picked ? picked->gameObject().name() : "", c.picked);
        if (picked) {
            EXPECT_EQ(hit, Vec3(0, c.hitY, 0));
        }
        for (GameObject* go : Engine::current().objects())
            if (!go->isPrototype()) Object::Destroy(go);
        engine.frame(0.02f);
    }
}

using TriggerContacts = EngineTest;

// The ant carries two sensors and so notes each contact twice, the box once. The ant was made
// before the box, so its two lines come first.
TEST_F(TriggerContacts, EnterIsSentOncePerContactToBothSides) {
    SphereCollider* ant = sphere("ant", {-3, 0, 0}, 0.5f);
    ant->gameObject().AddComponent<Sensor>();
    sphere("box", {0, 0, 0}, 1, true)->gameObject().AddComponent<Sensor>();
    sphere("rock", {-3, 0, 0}, 1);  // overlaps the ant: two solid colliders never report
    ant->gameObject().AddComponent<Sensor>();
    engine.frame(0.02f);
    EXPECT_TRUE(journal().empty());

    // The centres are 1 apart and the radii add up to 1.5. The rock, at 2, is now out of reach.
    ant->transform().setPosition({-1, 0, 0});
    engine.frame(0.02f);
    EXPECT_EQ(journal(), (std::vector<std::string>{"ant touched box", "ant touched box", "box touched ant"}));
    engine.runFrames(5);  // staying inside: nothing new
    EXPECT_EQ(journal().size(), 3u);

    ant->transform().setPosition({-5, 0, 0});
    // The world must see the ant outside in a step of its own. Without this frame the ant would go
    // from inside to inside, and no second enter would be sent.
    engine.frame(0.02f);
    ant->transform().setPosition({0, 0, 0});
    engine.frame(0.02f);
    EXPECT_EQ(count("box touched ant"), 2);  // left and came back
}

// Notes the contact, then does what its case asks.
class Reactor : public Behaviour {
public:
    // Empty for the colliders that only take notes; a case sets it on the one whose callback acts.
    std::function<void(Reactor& self, Collider& other)> react;
    void OnTriggerEnter(Collider& other) {
        note(gameObject().name() + " touched " + other.gameObject().name());
        if (react) react(*this, other);
    }
};

// A callback may destroy or disable colliders of the contacts still to be
// sent: those are skipped from then on, the others still get theirs, in
// order (the gate is older than the ants, so it hears first of each pair).
struct CallbackCase {
    std::string what;
    std::string who;  // whose callback reacts: "gate" or "a"
    // Gets the ants as well, so that a callback can act on one that is not part of the contact
    // being sent.
    std::function<void(Reactor& self, Collider& other, std::vector<GameObject*>& ants)> react;
    std::vector<std::string> sent;
};

// A contact has two messages, and the check is made before each: when the gate destroys an ant on
// hearing of it, that ant's own message is already dropped. Turning solid or growing drops
// nothing, as the contacts of the step have been found by then.
TEST_F(TriggerContacts, CollidersDestroyedOrDisabledByACallbackMissTheContactsLeft) {
    const std::vector<CallbackCase> cases{
        {"the gate destroys every ant it meets", "gate",
         [](Reactor&, Collider& other, auto&) { Object::Destroy(&other.gameObject()); },
         {"gate touched a", "gate touched b", "gate touched c"}},
        {"the first ant destroys the gate", "a", [](Reactor&, Collider& other, auto&) { Object::Destroy(&other.gameObject()); },
         {"gate touched a", "a touched gate"}},
        {"the first ant destroys the second", "a", [](Reactor&, Collider&, auto& ants) { Object::Destroy(ants[1]); },
         {"gate touched a", "a touched gate", "gate touched c", "c touched gate"}},
        {"the gate turns off each ant's collider", "gate",
         [](Reactor&, Collider& other, auto&) { other.setEnabled(false); },
         {"gate touched a", "gate touched b", "gate touched c"}},
        {"the gate turns off its own collider", "gate",
         [](Reactor& self, Collider&, auto&) { self.GetComponent<Collider>()->setEnabled(false); }, {"gate touched a"}},
        {"the gate makes itself solid and each ant it meets larger", "gate",
         [](Reactor& self, Collider& other, auto&) {
             self.GetComponent<Collider>()->setTrigger(false);
             static_cast<SphereCollider&>(other).setRadius(2);
         },
         {"gate touched a", "a touched gate", "gate touched b", "b touched gate", "gate touched c", "c touched gate"}},
        {"the first ant deactivates the third", "a",
         [](Reactor&, Collider&, auto& ants) { ants[2]->SetActive(false); },
         {"gate touched a", "a touched gate", "gate touched b", "b touched gate"}},
    };
    for (const CallbackCase& c : cases) {
        SCOPED_TRACE(c.what);
        SphereCollider* gate = sphere("gate", {0, 0, 0}, 1, true);
        std::vector<GameObject*> ants;
        // The ants start on top of each other, which sends nothing since all are solid, and out of
        // reach of the gate.
        for (const char* name : {"a", "b", "c"}) ants.push_back(&sphere(name, {-5, 0, 0}, 0.5f)->gameObject());
        for (GameObject* go : {&gate->gameObject(), ants[0], ants[1], ants[2]}) {
            auto* r = go->AddComponent<Reactor>();
            // The references to c and ants stay valid for as long as they are used, because the
            // objects are destroyed and a frame is run before this round of the loop ends.
            if (go->name() == c.who) r->react = [&](Reactor& self, Collider& other) { c.react(self, other, ants); };
        }
        engine.frame(0.02f);
        // All three move before the next frame, so their contacts belong to the same step and the
        // first callback can affect the ones still waiting.
        for (GameObject* ant : ants) ant->transform().setPosition({0.5f, 0, 0});
        engine.frame(0.02f);
        EXPECT_EQ(journal(), c.sent);
        engine.runFrames(3);  // the removed are gone; nothing is sent again
        EXPECT_EQ(journal(), c.sent);
        journal().clear();
        for (GameObject* go : Engine::current().objects())
            if (!go->isPrototype()) Object::Destroy(go);
        engine.frame(0.02f);
    }
}

// The box has no sensor, so any line in the journal could only come from the ant.
TEST_F(TriggerContacts, NoContactsWhilePausedAndNoneForDisabledReceivers) {
    SphereCollider* ant = sphere("ant", {-3, 0, 0}, 0.5f);
    auto* sensor = ant->gameObject().AddComponent<Sensor>();
    sphere("box", {0, 0, 0}, 1, true);
    engine.frame(0.02f);
    ant->transform().setPosition({0, 0, 0});
    Time::setTimeScale(0);
    engine.runFrames(5);  // no physics steps, so no contacts
    EXPECT_TRUE(journal().empty());
    // The sensor must be off before time runs again, because the overlap that began during the
    // pause is first seen in the next step. Setting the scale back to 1 is needed for that step to
    // happen.
    sensor->setEnabled(false);
    Time::setTimeScale(1);
    engine.frame(0.02f);
    EXPECT_TRUE(journal().empty());
}

}  // namespace
}  // namespace tw::test
