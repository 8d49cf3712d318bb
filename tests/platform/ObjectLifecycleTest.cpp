#include "EngineFixture.h"

#include "platform/object/Ref.h"
#include "platform/scene/Template.h"
#include "platform/time/Time.h"

namespace tw::test {
namespace {

using ObjectLifecycle = EngineTest;

// Spawns a copy of `original` from one of its hooks.
class Spawner : public Behaviour {
public:
    // Must be set before the first hook runs, since spawn() dereferences it without a check.
    Ref<GameObject> original;
    bool inFixedUpdate = true;
    // Limits the spawner to one copy, however many steps and frames follow.
    bool done = false;
    void FixedUpdate() {
        if (inFixedUpdate) spawn("FixedUpdate");
    }
    void Update() {
        if (!inFixedUpdate) spawn("Update");
    }

private:
    // The note is written before Instantiate because the copy's Awake and OnEnable run inside that
    // call and must come after it in the journal.
    void spawn(const std::string& where) {
        if (done) return;
        done = true;
        note("spawn in " + where);
        Object::Instantiate(*original);
    }
};

// Keeps references to other objects, some inside its own tree.
class Linker : public Behaviour {
public:
    Ref<GameObject> child;
    Ref<Recorder> outside;
    std::vector<Ref<Transform>> points;
    int value = 0;
    // Passes the fields themselves, so a visitor can read or rewrite them in place. The copy test
    // below checks all four after Instantiate.
    template <class V>
    void fields(V& v) {
        v("child", child);
        v("outside", outside);
        v("points", points);
        v("value", value);
    }
};

// Switches another behaviour off from its own OnDisable.
class Switcher : public Behaviour {
public:
    // Must be set before the owner is deactivated, because OnDisable dereferences it without a
    // check.
    Ref<Recorder> other;
    void OnDisable() { other->setEnabled(false); }
};

// From its Update, destroys objects of its own kind: each victim twice, and
// once more with a delay.
class Culler : public Behaviour {
public:
    std::string id;
    std::vector<Ref<GameObject>> victims;
    void Update() {
        note(id + ".Update");
        for (Ref<GameObject>& victim : victims) {
            Object::Destroy(victim.get());
            Object::Destroy(victim.get());
            Object::Destroy(victim.get(), 0.1f);
        }
        victims.clear();
    }
    void OnDestroy() { note(id + ".OnDestroy"); }
};

// `missing` stays unset, so Update dereferences an empty reference and an exception leaves the
// hook.
class Thrower : public Behaviour {
public:
    Ref<GameObject> missing;
    void Update() { missing->SetActive(false); }
};

TEST_F(ObjectLifecycle, ABatchRunsAllAwakesThenAllOnEnablesBeforeAnyStart) {
    engine.beginBatch();
    recorder("a");
    recorder("b");
    EXPECT_TRUE(journal().empty());
    engine.endBatch();
    engine.frame(0.02f);
    // Order goes by phase first and by object second. Waking the recorders one after the other
    // would give a.Awake, a.OnEnable, b.Awake instead.
    EXPECT_EQ(notes(), (std::vector<std::string>{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable", "a.Start",
                                                 "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update"}));
}

TEST_F(ObjectLifecycle, InactiveObjectsWakeWhenActivatedAndSleepWhenDeactivated) {
    GameObject* parent = GameObject::Create("parent");
    // Deactivated before the child exists, so the recorder is added under an inactive ancestor and
    // its Awake is held back.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", &parent->transform());
    recorder("c", child);
    engine.frame(0.02f);
    EXPECT_TRUE(journal().empty());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    // Read with no frame in between: SetActive itself runs the overdue Awake and the OnEnable.
    EXPECT_EQ(notes(), (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    engine.frame(0.02f);
    journal().clear();
    parent->SetActive(false);
    engine.frame(0.02f);
    EXPECT_EQ(notes(), (std::vector<std::string>{"c.OnDisable"}));
}

// Deactivating runs each OnDisable once, even when one of them switches off a
// behaviour further down the same subtree before its turn.
TEST_F(ObjectLifecycle, DeactivatingRunsOnDisableOnceWhenAHookDisablesAnother) {
    GameObject* parent = GameObject::Create("parent");
    auto* switcher = parent->AddComponent<Switcher>();
    Recorder* child = recorder("c", GameObject::Create("child", &parent->transform()));
    switcher->other = child;
    engine.frame(0.02f);
    journal().clear();
    // Switcher's hook disables c, which already sends c.OnDisable. The walk down the subtree must
    // then pass c over, or the note would appear twice.
    parent->SetActive(false);
    EXPECT_EQ(notes(), (std::vector<std::string>{"c.OnDisable"}));
    parent->SetActive(true);
    EXPECT_EQ(count("c.OnEnable"), 0) << "it stays switched off";
}

TEST_F(ObjectLifecycle, DisabledBehavioursSkipStartAndUpdateUntilEnabled) {
    Recorder* r = recorder("r");
    r->setEnabled(false);
    engine.frame(0.02f);
    // The recorder was awake and enabled before it was switched off, so the list ends with
    // OnDisable and the frame adds no Start.
    EXPECT_EQ(notes(), (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    journal().clear();
    r->setEnabled(true);
    engine.frame(0.02f);
    // Start was only postponed: it comes after the second OnEnable and before the first
    // FixedUpdate. Awake is not repeated.
    EXPECT_EQ(notes(), (std::vector<std::string>{"r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update"}));
}

TEST_F(ObjectLifecycle, DestroyedObjectsAreRemovedAtTheEndOfTheFrame) {
    Recorder* r = recorder("r");
    GameObject* child = GameObject::Create("child", &r->transform());
    // Refs are used because they can still be asked after the removal, when they turn false and
    // equal nullptr. Raw pointers would dangle.
    Ref<GameObject> go(&r->gameObject());
    Ref<GameObject> childRef(child);
    Ref<Recorder> behaviourRef(r);
    engine.frame(0.02f);
    journal().clear();

    // Only the root is named here; its child and its behaviour have to go with it.
    Object::Destroy(go.get());
    EXPECT_TRUE(go);  // still there for the rest of the frame
    EXPECT_TRUE(go->isBeingDestroyed());
    engine.frame(0.02f);  // no hooks of a doomed object, then removal
    EXPECT_EQ(notes(), (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_FALSE(go);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(behaviourRef);
    EXPECT_EQ(behaviourRef, nullptr);
    EXPECT_EQ(GameObject::Find("child"), nullptr);
}

TEST_F(ObjectLifecycle, DelayedDestructionWaitsForScaledTime) {
    Ref<GameObject> go(GameObject::Create("fx"));
    Object::Destroy(go.get(), 0.5f);
    engine.runFrames(24);  // 0.48 s
    EXPECT_TRUE(go);
    Time::setTimeScale(0);
    engine.runFrames(100);  // paused: the delay does not run out
    EXPECT_TRUE(go);
    Time::setTimeScale(1);
    // One more frame of 0.02 s brings the scaled time from 0.48 s to 0.5 s. Had the paused frames
    // counted, the object would have gone earlier.
    engine.runFrames(1);
    EXPECT_FALSE(go);
}

TEST_F(ObjectLifecycle, DestroyingOneBehaviourKeepsItsObject) {
    Recorder* r = recorder("r");
    // Taken before the destruction, because r can no longer be asked for its object once the next
    // frame has removed it.
    GameObject& go = r->gameObject();
    engine.frame(0.02f);
    Object::Destroy(r);
    engine.frame(0.02f);
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
    EXPECT_FALSE(go.isBeingDestroyed());
    EXPECT_EQ(count("r.OnDestroy"), 1);
}

// Journal lines that end with `suffix`, in order.
std::vector<std::string> linesEndingWith(const std::string& suffix) {
    std::vector<std::string> out;
    for (const std::string& line : journal())
        if (line.ends_with(suffix)) out.push_back(line);
    return out;
}

// From its OnDestroy, destroys the next link of a chain: a game object or a
// single behaviour (alive until then: each goes in a later wave).
class Passer : public Behaviour {
public:
    std::string id;
    Object* next = nullptr;
    void OnDestroy() {
        note(id + ".OnDestroy");
        Object::Destroy(next);
    }
};

// A behaviour alone, then a game object with a child, then a behaviour alone
// again, each destroyed by the OnDestroy of the one before: each goes with
// what belongs to it, and the objects the lone behaviours were on stay.
TEST_F(ObjectLifecycle, DestructionsAskedByOnDestroyTakeObjectsAndLoneBehavioursAlike) {
    Recorder* xr = recorder("xr");
    Recorder* zr = recorder("zr");
    Recorder* ycr = recorder("ycr");
    GameObject& x = xr->gameObject();
    GameObject& z = zr->gameObject();
    Ref<GameObject> y(GameObject::Create("y"));
    Ref<GameObject> yc(&ycr->gameObject());
    yc->transform().SetParent(&y->transform());
    auto passer = [](GameObject& on, const char* id, Object* next) {
        auto* p = on.AddComponent<Passer>();
        p->id = id;
        p->next = next;
        return p;
    };
    Passer* pz = passer(z, "pz", nullptr);
    passer(*y, "py", pz);
    Passer* px = passer(x, "px", y.get());
    engine.frame(0.02f);
    Object::Destroy(px);
    engine.frame(0.02f);
    EXPECT_EQ(linesEndingWith(".OnDestroy"),
              (std::vector<std::string>{"px.OnDestroy", "py.OnDestroy", "ycr.OnDestroy", "pz.OnDestroy"}));
    EXPECT_FALSE(y);
    EXPECT_FALSE(yc);
    for (GameObject* stays : {&x, &z}) {
        EXPECT_FALSE(stays->isBeingDestroyed());
        EXPECT_EQ(stays->GetComponent<Passer>(), nullptr);
        EXPECT_NE(stays->GetComponent<Recorder>(), nullptr);
    }
    journal().clear();
    engine.frame(0.02f);
    EXPECT_EQ(linesEndingWith(".Update"), (std::vector<std::string>{"xr.Update", "zr.Update"}));
    EXPECT_TRUE(Log::lines().empty());
}

// One before it in the loop (updated already) and one after it (not any
// more): both go once, at the frame's end, and the loop keeps its order.
TEST_F(ObjectLifecycle, ObjectsDestroyedDuringTheLoopOverTheirKindGoOnceAndTheRestKeepTheirOrder) {
    std::vector<Culler*> cullers;
    for (const char* id : {"c0", "c1", "c2", "c3", "c4", "c5"}) {
        cullers.push_back(GameObject::Create(id)->AddComponent<Culler>());
        cullers.back()->id = id;
    }
    cullers[2]->victims = {&cullers[1]->gameObject(), &cullers[4]->gameObject()};
    engine.frame(0.02f);
    EXPECT_EQ(notes(), (std::vector<std::string>{"c0.Update", "c1.Update", "c2.Update", "c3.Update", "c5.Update",
                                                 "c1.OnDestroy", "c4.OnDestroy"}));
    journal().clear();
    engine.runFrames(10);  // past the delayed destructions of the objects gone already
    std::vector<std::string> expected;
    for (int i = 0; i < 10; ++i)
        for (const char* line : {"c0.Update", "c2.Update", "c3.Update", "c5.Update"}) expected.push_back(line);
    EXPECT_EQ(notes(), expected);
    EXPECT_TRUE(Log::lines().empty());
}

// Each frame the oldest goes and a new one comes, for long enough that the
// lists reuse the room the old ones left: every frame updates the live ones
// in the order they came.
TEST_F(ObjectLifecycle, ObjectsThatGoAndComeEveryFrameUpdateInTheOrderTheyCame) {
    std::vector<Recorder*> live;
    int made = 0;
    const auto make = [&] { live.push_back(recorder("n" + std::to_string(made++))); };
    for (int i = 0; i < 5; ++i) make();
    for (int frame = 0; frame < 60; ++frame) {
        journal().clear();
        engine.frame(0.02f);
        std::vector<std::string> expected;
        for (const Recorder* r : live) expected.push_back(r->id + ".Update");
        ASSERT_EQ(linesEndingWith(".Update"), expected) << "frame " << frame;
        Object::Destroy(&live.front()->gameObject());
        live.erase(live.begin());
        make();
    }
}

// Two destructions due in the same frame go in the order they were asked
// for, not in the order of their due times.
TEST_F(ObjectLifecycle, DelayedDestructionsDueTogetherGoInTheOrderAsked) {
    recorder("a");
    recorder("b");
    engine.frame(0.02f);
    journal().clear();
    Object::Destroy(GameObject::Find("a"), 0.075f);  // asked at 0.02: due at 0.095
    engine.runFrames(2);
    Object::Destroy(GameObject::Find("b"), 0.025f);  // asked at 0.06: due at 0.085
    engine.runFrames(1);
    EXPECT_TRUE(linesEndingWith(".OnDestroy").empty());
    engine.runFrames(1);  // 0.10: both due
    EXPECT_EQ(linesEndingWith(".OnDestroy"), (std::vector<std::string>{"a.OnDestroy", "b.OnDestroy"}));
}

// One row: the hook that spawns, and the whole journal expected over two frames.
struct SpawnCase {
    bool inFixedUpdate;
    std::vector<std::string> expected;
};

class SpawnDuringPhase : public EngineTest, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(SpawnDuringPhase, ACopyActsFromTheNextPhaseAfterItsStart) {
    GameObject* original = engine.createPrototype("copy");
    // The prototype itself stays dormant, so the "copy" notes come from the spawned object, which
    // takes this id over.
    original->AddComponent<Recorder>()->id = "copy";
    auto* spawner = GameObject::Create("spawner")->AddComponent<Spawner>();
    spawner->original = original;
    spawner->inFixedUpdate = GetParam().inFixedUpdate;
    engine.runFrames(2, 0.04f);  // two steps per frame
    EXPECT_EQ(notes(), GetParam().expected);
}

// The counts follow from two steps per frame. A copy spawned in step 1 still gets step 2 and both
// steps of frame 2, so three FixedUpdates and two Updates. One spawned in Update gets the two
// steps and the Update of frame 2.
INSTANTIATE_TEST_SUITE_P(
    Phases, SpawnDuringPhase,
    ::testing::Values(
        // Spawned in step 1 of frame 1: Awake and OnEnable at once, Start before step 2.
        SpawnCase{true,
                  {"spawn in FixedUpdate", "copy.Awake", "copy.OnEnable", "copy.Start", "copy.FixedUpdate",
                   "copy.Update", "copy.FixedUpdate", "copy.FixedUpdate", "copy.Update"}},
        // Spawned in Update of frame 1: no Update that frame; Start before frame 2's first step.
        SpawnCase{false,
                  {"spawn in Update", "copy.Awake", "copy.OnEnable", "copy.Start", "copy.FixedUpdate",
                   "copy.FixedUpdate", "copy.Update"}}));

TEST_F(ObjectLifecycle, InstantiateCopiesTheTreeAndPointsInnerReferencesAtTheCopy) {
    Recorder* other = recorder("other");
    GameObject* root = GameObject::Create("tower");
    GameObject* head = GameObject::Create("head", &root->transform());
    root->setTag("Tower");
    head->transform().setLocalPosition({0, 1, 0});
    auto* link = root->AddComponent<Linker>();
    link->child = head;
    link->outside = other;
    // One point inside the tree and one outside, so redirecting must be decided element by element
    // and not for the whole list.
    link->points = {&head->transform(), &other->transform()};
    link->value = 7;

    // The position applies to the root. The head keeps its local offset (0, 1, 0), which puts it
    // at (5, 1, 5) in the world.
    GameObject* copy = Object::Instantiate(*root, {5, 0, 5}, Quaternion::identity());
    auto* copied = copy->GetComponent<Linker>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, link);
    EXPECT_EQ(copied->value, 7);
    EXPECT_EQ(copied->child.get(), &copy->transform().GetChild(0)->gameObject());
    EXPECT_EQ(copied->outside.get(), other);  // outside the tree: unchanged
    EXPECT_EQ(copied->points[0].get(), copy->transform().GetChild(0));
    EXPECT_EQ(copied->points[1].get(), &other->transform());
    EXPECT_EQ(copy->tag(), "Tower");
    EXPECT_EQ(copy->transform().GetChild(0)->position(), Vec3(5, 1, 5));
    EXPECT_EQ(link->child.get(), head);  // the original is untouched
}

TEST_F(ObjectLifecycle, TemplatesSpawnCopiesOfADormantPrototype) {
    GameObject* proto = engine.createPrototype("ant");
    proto->setTag("Enemy");
    Recorder* r = proto->AddComponent<Recorder>();
    r->id = "ant";
    const Template tmpl(proto, "ant");
    engine.frame(0.02f);
    EXPECT_TRUE(journal().empty());  // a prototype never wakes
    std::vector<GameObject*> enemies;
    // The prototype carries the tag but must not be listed; after the spawn below, the same query
    // returns the copy alone.
    GameObject::FindGameObjectsWithTag("Enemy", enemies);
    EXPECT_TRUE(enemies.empty());

    GameObject* a = Object::Instantiate(tmpl, {1, 0, 0}, Quaternion::identity());
    EXPECT_FALSE(a->isPrototype());
    EXPECT_EQ(notes(), (std::vector<std::string>{"ant.Awake", "ant.OnEnable"}));
    GameObject::FindGameObjectsWithTag("Enemy", enemies);
    EXPECT_EQ(enemies, std::vector<GameObject*>{a});

    // An empty template is reported by an exception, not by a null result.
    EXPECT_THROW(Object::Instantiate(Template(), Vec3(), Quaternion()), MissingReferenceError);
}

TEST_F(ObjectLifecycle, TagQueriesListActiveObjectsInCreationOrder) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    // Tagged in the order c, a, b, so that tagging order and creation order differ. A list kept in
    // tagging order would begin with c.
    c->setTag("Enemy");
    a->setTag("Enemy");  // re-tagging keeps creation order
    b->setTag("Enemy");
    b->SetActive(false);
    std::vector<GameObject*> found;
    GameObject::FindGameObjectsWithTag("Enemy", found);
    EXPECT_EQ(found, (std::vector<GameObject*>{a, c}));
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), a);
    Object::Destroy(a);
    engine.frame(0.02f);
    // `found` still holds a and c from the first query, so the call must replace the contents and
    // not append to them.
    GameObject::FindGameObjectsWithTag("Enemy", found);
    EXPECT_EQ(found, (std::vector<GameObject*>{c}));
}

TEST_F(ObjectLifecycle, AHookThatThrowsIsLoggedAndTheFrameGoesOn) {
    GameObject::Create("t")->AddComponent<Thrower>();
    // Created after the thrower, so its turn in Update comes later and shows that the loop was not
    // cut short.
    recorder("after");
    engine.frame(0.02f);
    EXPECT_TRUE(Log::contains("Update of Thrower on 't'"));
    EXPECT_EQ(count("after.Update"), 1);
}

TEST_F(ObjectLifecycle, FindResolvesNamesAndPaths) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", &canvas->transform());
    GameObject* button = GameObject::Create("Button", &panel->transform());
    EXPECT_EQ(GameObject::Find("Button"), button);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), button);
    // The first part of the path resolves, but a partial match must not be returned.
    EXPECT_EQ(GameObject::Find("Canvas/Nope"), nullptr);
    panel->SetActive(false);
    // The button is still active itself; its inactive parent is what hides it from the search.
    EXPECT_EQ(GameObject::Find("Button"), nullptr);
}

}  // namespace
}  // namespace tw::test
