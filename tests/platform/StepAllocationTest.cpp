// Counts heap allocations (this test program links the allocation counter) to
// check that a steady game frame (objects moving every step, trigger
// contacts, waiting routines and shared checks, repeating calls, tag searches and overlap
// queries into reused buffers) allocates nothing.

#include "EngineFixture.h"
#include "tests/support/AllocationCounter.h"

#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/time/SharedCheck.h"
#include "platform/time/Time.h"

#include <cstdint>
#include <new>

namespace tw::test {
namespace {

class Marcher : public Behaviour {
public:
    float speed = 1;
    void Start() {
        StartCoroutine(status());
        StartSharedCheck(neverEnds);
    }
    void FixedUpdate() {
        transform().Translate({speed * Time::deltaTime(), 0, 0}, Space::World);
        if (transform().position().x > 20) transform().setPosition({-20, 0, transform().position().z});
    }
    void OnTriggerEnter(Collider&) { ++touches; }
    int touches = 0;

private:
    static constexpr SharedCheck neverEnds{
        .ends = [] { return false; }, .interval = [] { return 0.45f; }, .then = [](Behaviour&) {}};
    Routine status() {
        for (;;) co_await wait(0.45f);
    }
};

class Searcher : public Behaviour {
public:
    void Start() {
        InvokeRepeating([this] { search(); }, 0, 0.5f);
    }
    void FixedUpdate() { Physics::OverlapSphere(transform().position(), 2, near_); }

private:
    void search() { GameObject::FindGameObjectsWithTag("Enemy", found_); }
    std::vector<GameObject*> found_;
    std::vector<Collider*> near_;
};

using StepAllocation = EngineTest;

// The object pool takes its slabs with aligned operator new: a slab taken in
// a frame counts like any other allocation.
TEST(AllocationCounter, CountsPlainAndAlignedAllocations) {
    for (const std::size_t alignment : {std::size_t{0}, std::size_t{64}, std::size_t{2} << 20}) {
        SCOPED_TRACE(alignment);
        const std::uint64_t before = AllocationCounter::count();
        void* p = alignment ? ::operator new(100, std::align_val_t{alignment}) : ::operator new(100);
        EXPECT_EQ(AllocationCounter::count() - before, 1u);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % (alignment ? alignment : 1), 0u);
        if (alignment)
            ::operator delete(p, std::align_val_t{alignment});
        else
            ::operator delete(p);
    }
}

TEST_F(StepAllocation, ASteadyFrameAllocatesNothing) {
    for (int i = 0; i < 300; ++i) {
        GameObject* ant = GameObject::Create("ant");
        ant->setTag("Enemy");
        ant->transform().setPosition({static_cast<float>(i % 40) - 20, 0, static_cast<float>(i / 40) * 2});
        ant->AddComponent<SphereCollider>()->setRadius(0.3f);
        ant->AddComponent<Marcher>()->speed = 1 + static_cast<float>(i % 3);
    }
    for (int i = 0; i < 20; ++i) {
        GameObject* tower = GameObject::Create("tower");
        tower->transform().setPosition({static_cast<float>(i) * 2 - 20, 0, 1});
        auto* trigger = tower->AddComponent<SphereCollider>();
        trigger->setTrigger(true);
        trigger->setRadius(1);
        tower->AddComponent<Searcher>();
    }
    engine.runFor(3.0, 1 / 60.0f);  // warm up: buffers reach their working size
    const std::uint64_t before = AllocationCounter::count();
    engine.runFor(2.0, 1 / 60.0f);
    EXPECT_EQ(AllocationCounter::count() - before, 0u);
    const std::uint64_t beforeSpawn = AllocationCounter::count();
    GameObject::Create("spawned")->AddComponent<Marcher>();  // the counter does see allocations
    EXPECT_GT(AllocationCounter::count() - beforeSpawn, 0u);
}

// Counts its contacts without allocating.
class Toucher : public Behaviour {
public:
    void OnTriggerEnter(Collider&) { ++touches; }
    int touches = 0;
};

// The contact pass keeps room for a pair per 64 colliders, made as the world
// grows: a step in which a trigger suddenly touches more colliders than any
// step before, but no more than that, allocates nothing.
TEST_F(StepAllocation, MoreContactsThanEverBeforeAllocateNothingWhileTheWorldHasRoomForThem) {
    std::vector<GameObject*> ants;
    for (int i = 0; i < 1280; ++i) {
        GameObject* ant = GameObject::Create("ant");
        ant->transform().setPosition({static_cast<float>(i % 40) * 2 + 10, 0, static_cast<float>(i / 40) * 2});
        ant->AddComponent<SphereCollider>()->setRadius(0.3f);
        ants.push_back(ant);
    }
    GameObject* gate = GameObject::Create("gate");
    auto* trigger = gate->AddComponent<SphereCollider>();
    trigger->setTrigger(true);
    trigger->setRadius(1);
    auto* toucher = gate->AddComponent<Toucher>();
    engine.runFrames(3);
    ASSERT_EQ(toucher->touches, 0);
    for (std::size_t i = 0; i < 18; ++i) ants[i]->transform().setPosition({0, 0, static_cast<float>(i) * 0.01f});
    const std::uint64_t before = AllocationCounter::count();
    engine.frame(0.02f);
    EXPECT_EQ(AllocationCounter::count() - before, 0u);
    EXPECT_EQ(toucher->touches, 18);
}

}  // namespace
}  // namespace tw::test
