// The physics world reads shapes again only for colliders that joined or
// whose objects (or ancestors) moved: queries and trigger contacts must still
// see every change of the collider set and of every pose.

#include "EngineFixture.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/Random.h"
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace tw::test {
namespace {

// Each enter message becomes one journal line, the receiver's name first, so the tests can check
// who was told, how often and in which order.
class Sensor : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) { note(gameObject().name() + " touched " + other.gameObject().name()); }
};

// Builds random worlds whose queries are answered a second time by brute force. The scan asks the
// objects themselves and never the grid, so a collider the grid holds in an outdated place shows
// up as a difference.
class PhysicsMotion : public EngineTest {
protected:
    // A fixed seed makes the draws repeat, so a failure reported by round and query number can be
    // reached again. Adding or removing a draw shifts all the later ones.
    PhysicsMotion() { Random::InitState(11); }

    // Taking floats picks the float form of Range even for whole numbers, as in any(0, 360). The
    // calls with int arguments are for choices and indices.
    static float any(float lo, float hi) { return Random::Range(lo, hi); }
    static Vec3 anywhere() { return {any(-30, 30), 0, any(-30, 30)}; }

    // About one in four is a box turned about y, the others are spheres. With a parent the
    // position is local, within 3 of it on x and z; without one the object lands anywhere on a
    // plane of 60 by 60. Its collider joins the world only at Start, so a frame must run before
    // queries find it.
    GameObject* spawn(Transform* parent = nullptr) {
        GameObject* go = GameObject::Create("c" + std::to_string(created_++), parent);
        go->transform().setLocalPosition(parent ? Vec3(any(-3, 3), 0, any(-3, 3)) : anywhere());
        if (Random::Range(0, 4) == 0) {
            go->transform().setLocalRotation(Quaternion::Euler(0, any(0, 360), 0));
            go->AddComponent<BoxCollider>()->setSize({any(0.2f, 4), 1, any(0.2f, 4)});
        } else {
            // Now and then one far larger than a cell, kept aside by the grid.
            go->AddComponent<SphereCollider>()->setRadius(Random::Range(0, 25) == 0 ? any(20, 40) : any(0.1f, 1.5f));
        }
        return go;
    }

    // Colliders a scan of every object finds touching the sphere, in creation
    // order (those destroyed this frame are there until its end).
    static std::vector<Collider*> scan(const Vec3& c, float r) {
        std::vector<Collider*> found, all;
        for (GameObject* go : Engine::current().objects()) {
            // Prototypes are listed among the objects but stand outside the world, so no query may
            // return their colliders.
            if (go->isPrototype()) continue;
            all.clear();
            go->GetComponents(all);
            for (Collider* col : all)
                if (col->hasStarted() && col->isActiveAndEnabled() && col->worldShape().overlapsSphere(c, r))
                    found.push_back(col);
        }
        // The results are compared element by element, so the order in which objects() lists
        // things must not show in the expected list.
        std::sort(found.begin(), found.end(), [](Collider* a, Collider* b) { return a->sequence() < b->sequence(); });
        return found;
    }

    // The int Range leaves out its upper bound, which keeps the index inside the vector. The
    // vector must not be empty, since there would be no valid index to draw.
    GameObject* pick(const std::vector<GameObject*>& from) {
        return from[static_cast<std::size_t>(Random::Range(0, static_cast<int>(from.size())))];
    }

    // Goes up with each spawn and never back, so objects made as replacements still get names of
    // their own.
    int created_ = 0;
};

// Changes a world of 152 colliders at random, 120 on their own and 32 carried by eight parents.
// The parents hold no collider themselves, so moving one tests that the change reaches the
// colliders below it.
TEST_F(PhysicsMotion, QueriesFollowMovesReparentingAndChangesOfTheColliderSet) {
    std::vector<GameObject*> roots, parents;
    for (int i = 0; i < 120; ++i) roots.push_back(spawn());
    for (int i = 0; i < 8; ++i) {
        GameObject* parent = GameObject::Create("p" + std::to_string(i));
        parent->transform().setPosition(anywhere());
        for (int k = 0; k < 4; ++k) spawn(&parent->transform());
        parents.push_back(parent);
    }
    // Runs Start on the colliders, so they are in the world before the first change.
    engine.frame(0.02f);

    // Each entry is one kind of change and draws its targets and amounts when called. Objects in
    // roots may go under a parent and out again but stay in the list, so later entries also change
    // them as children. The parents are never put under anything, so no loop of parents can form.
    const std::vector<std::function<void()>> changes{
        [&] { pick(roots)->transform().setPosition(anywhere()); },
        [&] { pick(roots)->transform().Translate({any(-0.5f, 0.5f), 0, any(-0.5f, 0.5f)}, Space::World); },
        [&] { pick(parents)->transform().setPosition(anywhere()); },
        [&] { pick(parents)->transform().Rotate({0, any(0, 90), 0}); },
        [&] { pick(parents)->transform().setLocalScale(Vec3(1, 1, 1) * any(0.5f, 2)); },
        [&] { pick(roots)->transform().SetParent(&pick(parents)->transform(), Random::Range(0, 2) == 0); },
        [&] { pick(roots)->transform().SetParent(nullptr); },
        [&] { pick(roots)->transform().setLocalScale(Vec3(1, 1, 1) * any(0.5f, 2)); },
        [&] {  // a field of the shape, its object staying where it is
            // Everything in roots came from spawn, so it has a collider, and one that is not a
            // sphere is a box. The static_cast relies on this.
            Collider* c = pick(roots)->GetComponent<Collider>();
            if (auto* sphere = dynamic_cast<SphereCollider*>(c)) sphere->setRadius(any(0.1f, 1.5f));
            else static_cast<BoxCollider*>(c)->setSize({any(0.2f, 4), 1, any(0.2f, 4)});
        },
        [&] {
            // Half the time the centre goes back to the origin, so shapes change between centred
            // and off-centre in both directions.
            const bool onOrigin = Random::Range(0, 2) == 0;
            pick(roots)->GetComponent<Collider>()->setCenter(onOrigin ? Vec3{} : Vec3(any(-1, 1), 0, any(-1, 1)));
        },
        [&] {
            GameObject* go = pick(roots);
            go->SetActive(!go->activeSelf());
        },
        [&] {
            GameObject* go = pick(parents);
            go->SetActive(!go->activeSelf());
        },
        [&] {
            Collider* c = pick(roots)->GetComponent<Collider>();
            c->setEnabled(!c->enabled());
        },
        [&] {
            // The reference lets the new object take over the destroyed one's slot, so no later
            // draw can pick a pointer to an object that is gone.
            GameObject*& go = roots[static_cast<std::size_t>(Random::Range(0, static_cast<int>(roots.size())))];
            Object::Destroy(go);
            go = spawn();
        },
        [&] { Physics::setCellSize(any(0.5f, 4)); },
        [&] {  // moved without telling, then told, as a loop moving many objects does
            // All are moved before any is told. The picks may coincide, or one may carry another:
            // a root drawn twice moves twice and is told twice.
            GameObject* moved[] = {pick(roots), pick(parents), pick(roots)};
            for (GameObject* go : moved)
                go->transform().setPositionUntold(go->transform().position() + Vec3(any(-1, 1), 0, any(-1, 1)));
            for (GameObject* go : moved) engine.physics().moved(*go);
        },
    };
    std::vector<Collider*> found;
    for (int round = 0; round < 150; ++round) {
        // One to five changes pile up before the queries, so one may undo, repeat or cover
        // another.
        for (int k = Random::Range(1, 6); k > 0; --k) changes[static_cast<std::size_t>(Random::Range(0, static_cast<int>(changes.size())))]();
        // In two rounds out of three no frame runs, so the queries meet destroyed, unstarted and
        // moved colliders in the middle of a step.
        if (round % 3 == 0) engine.frame(0.02f);  // removals, and Start for the new ones
        for (int q = 0; q < 8; ++q) {
            // Centres reach up to 5 beyond the area where objects are placed, so some queries lie
            // at its border or outside it.
            const Vec3 c(any(-35, 35), 0, any(-35, 35));
            const float r = any(0, 8);
            Physics::OverlapSphere(c, r, found);
            ASSERT_EQ(found, scan(c, r)) << "round " << round << ", query " << q;
        }
    }
}

TEST_F(PhysicsMotion, TriggersMeetOnceAndSeeCollidersCarriedByTheirParents) {
    auto sensor = [](const std::string& name, Vec3 at, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        // This sets the world position also under a parent, so the rider starts exactly on the
        // cart and later lands wherever the cart does.
        go->transform().setPosition(at);
        auto* c = go->AddComponent<SphereCollider>();
        c->setRadius(0.5f);
        go->AddComponent<Sensor>();
        return c;
    };
    SphereCollider* left = sensor("left", {-5, 0, 0});
    SphereCollider* right = sensor("right", {5, 0, 0});
    left->setTrigger(true);
    right->setTrigger(true);
    GameObject* cart = GameObject::Create("cart");
    cart->transform().setPosition({0, 0, 10});
    sensor("rider", {0, 0, 10}, &cart->transform());
    engine.frame(0.02f);
    EXPECT_TRUE(journal().empty());

    // The centres are now 0.5 apart and the radii add up to 1, so the two triggers overlap and
    // each side is told.
    right->transform().setPosition({-4.5f, 0, 0});
    engine.frame(0.02f);
    EXPECT_EQ(journal(), (std::vector<std::string>{"left touched right", "right touched left"}));

    journal().clear();
    // This carries the rider to 0.5 from right and about 0.71 from left, both below the radii's
    // sum of 1. Only the cart is moved, never the rider itself.
    cart->transform().setPosition({-4.5f, 0, 0.5f});  // the rider now touches both
    engine.runFrames(3);
    EXPECT_EQ(count("left touched rider"), 1);
    EXPECT_EQ(count("rider touched right"), 1);
    // Two messages for each of the rider's two contacts. Neither the three frames nor the lasting
    // contact between left and right adds another.
    EXPECT_EQ(journal().size(), 4u);
}

// A collider is filed in the grid cell under it (cells of 2 here) and filed
// again only once it reaches more than half a cell out of it. Each case changes
// a small world; queries around every collider (and one larger than the
// world) must then answer as a scan does, also between two changes within a
// step, and contacts must follow.
struct FilingCase {
    std::string what;
    std::function<void(GameObject& probe, GameObject& cart, GameObject& last)> change;
    // Compared whole and in order: the older collider of a pair hears first, and an empty list
    // means no message may come.
    std::vector<std::string> contacts;  // sent in the frame after the change
};

// The probe starts at 0.9 on x and z with radius 0.5, so it spans 0.4 to 1.4 within the cell from
// 0 to 2. Half a cell out of that is 3, which the sphere comes up to when its centre is just below
// 2.5.
TEST_F(PhysicsMotion, CollidersAreFoundWhereverTheyMoveAndWhateverLeavesTheWorld) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<FilingCase> cases{
        {"a little, within the bounds it may take", [](GameObject& p, auto&, auto&) { p.transform().Translate({0.3f, 0, 0}); }, {}},
        {"onto the edges it may reach",
         [](GameObject& p, auto&, auto&) { p.transform().setPosition({std::nextafter(2.5f, 0.0f), 0, -0.5f}); }, {}},
        {"a hair beyond the edge", [](GameObject& p, auto&, auto&) { p.transform().setPosition({2.5f, 0, 0.9f}); }, {}},
        {"within the bounds it may take, then a hair beyond them",
         [](GameObject& p, auto&, auto&) {
             // Two moves with no query or frame between them: x goes from 0.9 to 1.2 and then to
             // 2.5. The answers must follow the last pose, even though the first called for no new
             // filing.
             p.transform().Translate({0.3f, 0, 0});
             p.transform().setPosition({2.5f, 0, 0.9f});
         },
         {}},
        {"a hair beyond them, then back within",
         [](GameObject& p, auto&, auto&) {
             // The reverse order: the probe ends at x 1.2, inside its first cell, so whatever the
             // far move set going must not leave it filed out there.
             p.transform().setPosition({2.5f, 0, 0.9f});
             p.transform().setPosition({1.2f, 0, 0.9f});
         },
         {}},
        {"untold into the trigger, then told",
         [](GameObject& p, auto&, auto&) {
             // The probe lands 0.5 from the trigger's centre, where the radii add up to 1.5.
             // Without the call to moved, the world would not have been told.
             p.transform().setPositionUntold({5.5f, 0, 0});
             Engine::current().physics().moved(p);
         },
         {"probe touched trigger", "trigger touched probe"}},
        {"within the bounds it may take, then grown into the trigger",
         [](GameObject& p, auto&, auto&) {
             // From 1.2, 0.9 the trigger's centre is about 3.9 away, and the grown radius plus the
             // trigger's makes 4.5.
             p.transform().Translate({0.3f, 0, 0});
             p.GetComponent<SphereCollider>()->setRadius(3.5f);
         },
         {"probe touched trigger", "trigger touched probe"}},
        {"a huge jump", [](GameObject& p, auto&, auto&) { p.transform().setPosition({5000, 0, -7000}); }, {}},
        {"to an absurd position", [](GameObject& p, auto&, auto&) { p.transform().setPosition({1e30f, 0, -1e30f}); }, {}},
        {"to not-a-number", [&](GameObject& p, auto&, auto&) { p.transform().setPosition({nan, 0, nan}); }, {}},
        {"into the trigger", [](GameObject& p, auto&, auto&) { p.transform().setPosition({5.5f, 0, 0}); },
         {"probe touched trigger", "trigger touched probe"}},
        {"grown where it stands", [](GameObject& p, auto&, auto&) { p.GetComponent<SphereCollider>()->setRadius(4); },
         {"probe touched trigger", "trigger touched probe"}},
        {"moved off its object's origin",
         [](GameObject& p, auto&, auto&) { p.GetComponent<Collider>()->setCenter({4, 0, -0.9f}); },
         {"probe touched trigger", "trigger touched probe"}},
        {"scaled where it stands", [](GameObject& p, auto&, auto&) { p.transform().setLocalScale({8, 8, 8}); },
         {"probe touched trigger", "trigger touched probe"}},
        {"made a trigger and grown where it stands",
         [](GameObject& p, auto&, auto&) {
             // With radius 5.5 the probe reaches the rock (5.88 away, 6 needed), the trigger, and
             // the rider's box, whose near face is 4.85 away. The collider named last, about 6.96
             // away, stays out of reach.
             p.GetComponent<SphereCollider>()->setTrigger(true);
             p.GetComponent<SphereCollider>()->setRadius(5.5f);
         },
         {"probe touched rock", "rock touched probe", "probe touched trigger", "trigger touched probe",
          "probe touched rider", "rider touched probe"}},
        {"copied after it was made a trigger and moved off its origin",
         [](GameObject& p, auto&, auto&) {
             // The centre offset puts the sphere at 4.9, 0, 0, almost on the trigger's centre. The
             // copy must take over both the offset and the trigger flag and stand in the same
             // place, which makes three pairs and six messages.
             p.GetComponent<Collider>()->setTrigger(true);
             p.GetComponent<Collider>()->setCenter({4, 0, -0.9f});
             Object::Instantiate(p);
         },
         // The probe meets the trigger, its copy (named as it is), and the trigger its copy.
         {"probe touched trigger", "trigger touched probe", "probe touched probe", "probe touched probe",
          "trigger touched probe", "probe touched trigger"}},
        {"the trigger made solid, then the probe moved into it",
         [](GameObject& p, auto&, auto&) {
             // The name finds this case's object, as those of earlier cases are gone by now. The
             // shapes do overlap afterwards, but with two solid colliders nothing is sent.
             GameObject::Find("trigger")->GetComponent<Collider>()->setTrigger(false);
             p.transform().setPosition({5.5f, 0, 0});
         },
         {}},
        {"put under the cart, which then moves",
         [](GameObject& p, GameObject& cart, auto&) {
             // The probe keeps its world position when put under the cart, which leaves it 0.9, 0,
             // -5.1 from the cart. The cart's move then brings it to 5, 0, 0, onto the trigger.
             p.transform().SetParent(&cart.transform());
             cart.transform().setPosition({4.1f, 0, 5.1f});
         },
         {"probe touched trigger", "trigger touched probe"}},
        {"let go by its parent, which then moves",
         [](auto&, GameObject& cart, auto&) {
             // The cart makes the same move as in the case where it carries the rider into the
             // trigger. Here the rider has been let go and stays at 0.5, 0, 6, so nothing is sent.
             cart.transform().GetChild(0)->SetParent(nullptr);
             cart.transform().setPosition({5, 0, 0.5f});
         },
         {}},
        {"made a trigger beside a solid one",
         [](GameObject& p, auto&, auto&) {
             // The probe ends 0.5 from the solid rock, and its own trigger flag is enough for both
             // sides to be told.
             p.GetComponent<Collider>()->setTrigger(true);
             p.transform().setPosition({-3, 0, -3});
         },
         {"probe touched rock", "rock touched probe"}},
        {"carried by its parent", [](auto&, GameObject& cart, auto&) { cart.transform().setPosition({5, 0, 0.5f}); },
         {"trigger touched rider", "rider touched trigger"}},
        {"carried by its parent while its collider was off, then switched on",
         [](auto&, GameObject& cart, auto&) {
             // The move happens while the collider is off, so switching it on must read the pose
             // again: the rider now stands at 5.5, 0, 0.5 and touches the trigger.
             Collider* box = cart.transform().GetChild(0)->gameObject().GetComponent<Collider>();
             box->setEnabled(false);
             cart.transform().setPosition({5, 0, 0.5f});
             box->setEnabled(true);
         },
         {"trigger touched rider", "rider touched trigger"}},
        {"turned and scaled with its parent",
         [](auto&, GameObject& cart, auto&) {
             // The rider's offset grows from 0.5 to 1.5 and swings onto z, and its box becomes 3
             // by 1.5. It stays clear of the trigger, so only the queries can show whether the
             // change was seen.
             cart.transform().Rotate({0, 90, 0});
             cart.transform().setLocalScale({3, 3, 3});
         },
         {}},
        {"moved while inactive, then active again",
         [](GameObject& p, auto&, auto&) {
             // The new place has no neighbours, so no contact would reveal a probe still filed at
             // the old one; the queries do.
             p.SetActive(false);
             p.transform().setPosition({-8, 0, 8});
             p.SetActive(true);
         },
         {}},
        {"removed, the last collider taking its place and moving",
         [](GameObject& p, auto&, GameObject& last) {
             // The probe is the oldest collider here and the other the newest. Once the probe's is
             // out, the move of the newest must still reach the right entry.
             p.GetComponent<Collider>()->setEnabled(false);
             last.transform().setPosition({5, 0, -0.5f});
         },
         {"trigger touched last", "last touched trigger"}},
    };
    std::vector<Collider*> found;
    // Queries around every object's own position, so a probe at a not-a-number or absurd position
    // also gives such query centres. EXPECT lets the case run on to its clean-up after a mismatch.
    auto answersMatch = [&](const std::string& when) {
        for (GameObject* go : Engine::current().objects()) {
            if (go->isPrototype()) continue;
            const Vec3 at = go->transform().position();
            for (const float r : {0.0f, 0.5f, 3.0f}) {
                Physics::OverlapSphere(at, r, found);
                EXPECT_EQ(found, scan(at, r)) << when << ", around " << go->name() << ", radius " << r;
            }
        }
        // The radius is well above the 1e30 of the absurd position, so even that probe lies within
        // it.
        Physics::OverlapSphere({}, 1e35f, found);
        EXPECT_EQ(found, scan({}, 1e35f)) << when << ", larger than the world";
    };
    Physics::setCellSize(2);  // the cases move onto and past the edges of cells of 2
    for (const FilingCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto place = [](const std::string& name, Vec3 at, float radius, Transform* parent = nullptr) {
            GameObject* go = GameObject::Create(name, parent);
            go->transform().setLocalPosition(at);
            go->AddComponent<SphereCollider>()->setRadius(radius);
            go->AddComponent<Sensor>();
            return go;
        };
        // The order of creation fixes the order of the expected messages: probe, rock, trigger,
        // rider, last.
        GameObject* probe = place("probe", {0.9f, 0, 0.9f}, 0.5f);
        place("rock", {-3.5f, 0, -3}, 0.5f);
        place("trigger", {5, 0, 0}, 1)->GetComponent<SphereCollider>()->setTrigger(true);
        GameObject* cart = GameObject::Create("cart");
        cart->transform().setPosition({0, 0, 6});
        GameObject* rider = GameObject::Create("rider", &cart->transform());
        rider->transform().setLocalPosition({0.5f, 0, 0});
        rider->AddComponent<BoxCollider>()->setSize({1, 1, 0.5f});
        rider->AddComponent<Sensor>();
        GameObject* last = place("last", {-6, 0, 0}, 0.5f);
        engine.frame(0.02f);
        answersMatch("before");
        // Also drops the lines left by the case before, which are still in the journal.
        journal().clear();
        c.change(*probe, *cart, *last);
        // No frame has run since the change, so the queries themselves must take it into account.
        answersMatch("within the step");
        engine.frame(0.02f);
        EXPECT_EQ(journal(), c.contacts);
        answersMatch("after the step");
        // The rider goes with its cart, so only objects without a parent are destroyed. The frame
        // below then removes them before the next case makes objects of the same names.
        for (GameObject* go : Engine::current().objects())
            if (!go->isPrototype() && !go->transform().parent()) Object::Destroy(go);
        engine.frame(0.02f);
    }
}

}  // namespace
}  // namespace tw::test
