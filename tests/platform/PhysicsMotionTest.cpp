// The physics world reads shapes again only for colliders that joined or
// whose objects (or ancestors) moved: queries and trigger contacts must still
// see every change of the collider set and of every pose.

#include "EngineFixture.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/time/Random.h"
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <functional>

namespace tw::test {
namespace {

// Notes the receiver first and the collider it met second, so the two sides of one contact can be
// told apart.
class Sensor : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) { note(gameObject().name() + " touched " + other.gameObject().name()); }
};

class PhysicsMotion : public EngineTest {
protected:
    // A fixed seed makes the random changes and queries repeat from run to run, so a failing round
    // can be reproduced.
    PhysicsMotion() { Random::InitState(11); }

    static float any(float lo, float hi) { return Random::Range(lo, hi); }
    static Vec3 anywhere() { return {any(-30, 30), 0, any(-30, 30)}; }

    // Children are placed within 3 units of their parent on each axis, roots anywhere on the
    // patch. The name's number comes from created_.
    GameObject* spawn(Transform* parent = nullptr) {
        GameObject* go = GameObject::Create("c" + std::to_string(created_++), parent);
        go->transform().setLocalPosition(parent ? Vec3(any(-3, 3), 0, any(-3, 3)) : anywhere());
        // The integer Range leaves out its upper bound, as pick() also relies on, so about one
        // object in four gets a turned box.
        if (Random::Range(0, 4) == 0) {
            go->transform().setLocalRotation(Quaternion::Euler(0, any(0, 360), 0));
            go->AddComponent<BoxCollider>()->size = {any(0.2f, 4), 1, any(0.2f, 4)};
        } else {
            // Now and then one far larger than a cell, kept aside by the grid.
            go->AddComponent<SphereCollider>()->radius = Random::Range(0, 25) == 0 ? any(20, 40) : any(0.1f, 1.5f);
        }
        return go;
    }

    // Colliders a scan of every object finds touching the sphere, in creation
    // order (those destroyed this frame are there until its end).
    static std::vector<Collider*> scan(const Vec3& c, float r) {
        std::vector<Collider*> found, all;
        for (GameObject* go : Engine::current().objects()) {
            // Prototypes are in the engine's object list too, but queries must not report their
            // colliders.
            if (go->isPrototype()) continue;
            all.clear();
            go->GetComponents(all);
            // A collider counts when it has started, is enabled on an active object, and touches
            // the sphere with its present shape. Checking for the start leaves out colliders added
            // since the last frame.
            for (Collider* col : all)
                if (col->hasStarted() && col->isActiveAndEnabled() && col->worldShape().overlapsSphere(c, r))
                    found.push_back(col);
        }
        // The test compares whole vectors, so the scan has to use the same order as the query: by
        // creation.
        std::sort(found.begin(), found.end(), [](Collider* a, Collider* b) { return a->sequence() < b->sequence(); });
        return found;
    }

    // The list must not be empty. The bound is exclusive, so the largest index is size - 1.
    GameObject* pick(const std::vector<GameObject*>& from) {
        return from[static_cast<std::size_t>(Random::Range(0, static_cast<int>(from.size())))];
    }

    // Keeps counting when objects are replaced, so a new object does not reuse the name of a
    // destroyed one.
    int created_ = 0;
};

TEST_F(PhysicsMotion, QueriesFollowMovesReparentingAndChangesOfTheColliderSet) {
    std::vector<GameObject*> roots, parents;
    for (int i = 0; i < 120; ++i) roots.push_back(spawn());
    for (int i = 0; i < 8; ++i) {
        GameObject* parent = GameObject::Create("p" + std::to_string(i));
        parent->transform().setPosition(anywhere());
        // The children are not kept in a list, so no change picks them directly: they move, turn
        // and scale only through their parent.
        for (int k = 0; k < 4; ++k) spawn(&parent->transform());
        parents.push_back(parent);
    }
    engine.frame(0.02f);

    // Each entry disturbs the world in one way: pose, parentage, activity, enabling, the set of
    // colliders or the size of the grid cells. Drawing them at random mixes the kinds, so a shape
    // left stale by one can show up after another.
    const std::vector<std::function<void()>> changes{
        [&] { pick(roots)->transform().setPosition(anywhere()); },
        [&] { pick(roots)->transform().Translate({any(-0.5f, 0.5f), 0, any(-0.5f, 0.5f)}, Space::World); },
        [&] { pick(parents)->transform().setPosition(anywhere()); },
        [&] { pick(parents)->transform().Rotate({0, any(0, 90), 0}); },
        [&] { pick(parents)->transform().setLocalScale(Vec3(1, 1, 1) * any(0.5f, 2)); },
        [&] { pick(roots)->transform().SetParent(&pick(parents)->transform(), Random::Range(0, 2) == 0); },
        [&] { pick(roots)->transform().SetParent(nullptr); },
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
            // A reference to the slot, so the replacement takes the doomed object's place and
            // later rounds do not pick an object that a frame has removed.
            GameObject*& go = roots[static_cast<std::size_t>(Random::Range(0, static_cast<int>(roots.size())))];
            Object::Destroy(go);
            go = spawn();
        },
        [&] { Physics::setCellSize(any(0.5f, 4)); },
    };
    std::vector<Collider*> found;
    for (int round = 0; round < 150; ++round) {
        for (int k = Random::Range(1, 6); k > 0; --k) changes[static_cast<std::size_t>(Random::Range(0, static_cast<int>(changes.size())))]();
        // In two rounds out of three no frame runs, so the queries must see the changes at once,
        // while new colliders still wait for their Start.
        if (round % 3 == 0) engine.frame(0.02f);  // removals, and Start for the new ones
        for (int q = 0; q < 8; ++q) {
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
        go->transform().setPosition(at);
        auto* c = go->AddComponent<SphereCollider>();
        c->radius = 0.5f;
        go->AddComponent<Sensor>();
        return c;
    };
    SphereCollider* left = sensor("left", {-5, 0, 0});
    SphereCollider* right = sensor("right", {5, 0, 0});
    // The rider stays solid. Its contacts still count because the other side of each is a trigger.
    left->isTrigger = right->isTrigger = true;
    GameObject* cart = GameObject::Create("cart");
    cart->transform().setPosition({0, 0, 10});
    // Placed in world space exactly on the cart, so it has no local offset and lands wherever the
    // cart is moved.
    sensor("rider", {0, 0, 10}, &cart->transform());
    engine.frame(0.02f);
    EXPECT_TRUE(journal().empty());

    // The centres are now 0.5 apart, less than the two radii together (1.0).
    right->transform().setPosition({-4.5f, 0, 0});
    engine.frame(0.02f);
    EXPECT_EQ(journal(), (std::vector<std::string>{"left touched right", "right touched left"}));

    journal().clear();
    // Only the cart is moved. The rider ends 0.5 from right and about 0.71 from left, both under
    // 1.0.
    cart->transform().setPosition({-4.5f, 0, 0.5f});  // the rider now touches both
    engine.runFrames(3);
    EXPECT_EQ(count("left touched rider"), 1);
    EXPECT_EQ(count("rider touched right"), 1);
    // Two new pairs with two sides each make four notes. The lasting contact of left and right
    // adds none over the three frames.
    EXPECT_EQ(journal().size(), 4u);
}

}  // namespace
}  // namespace tw::test
