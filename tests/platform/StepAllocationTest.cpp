// Counts heap allocations (this test program replaces the global operator
// new) to check that a steady game frame (objects moving every step, trigger
// contacts, waiting routines, repeating calls, tag searches and overlap
// queries into reused buffers) allocates nothing.

#include "EngineFixture.h"

#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/time/Time.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace tw::test {
namespace {

class Marcher : public Behaviour {
public:
    float speed = 1;
    void Start() { StartCoroutine(status()); }
    void FixedUpdate() {
        transform().Translate({speed * Time::deltaTime(), 0, 0}, Space::World);
        if (transform().position().x > 20) transform().setPosition({-20, 0, transform().position().z});
    }
    void OnTriggerEnter(Collider&) { ++touches; }
    int touches = 0;

private:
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

TEST_F(StepAllocation, ASteadyFrameAllocatesNothing) {
    for (int i = 0; i < 300; ++i) {
        GameObject* ant = GameObject::Create("ant");
        ant->setTag("Enemy");
        ant->transform().setPosition({static_cast<float>(i % 40) - 20, 0, static_cast<float>(i / 40) * 2});
        ant->AddComponent<SphereCollider>()->radius = 0.3f;
        ant->AddComponent<Marcher>()->speed = 1 + static_cast<float>(i % 3);
    }
    for (int i = 0; i < 20; ++i) {
        GameObject* tower = GameObject::Create("tower");
        tower->transform().setPosition({static_cast<float>(i) * 2 - 20, 0, 1});
        auto* trigger = tower->AddComponent<SphereCollider>();
        trigger->isTrigger = true;
        trigger->radius = 1;
        tower->AddComponent<Searcher>();
    }
    engine.runFor(3.0, 1 / 60.0f);  // warm up: buffers reach their working size
    const long before = allocations.load();
    engine.runFor(2.0, 1 / 60.0f);
    EXPECT_EQ(allocations.load() - before, 0);
    const long beforeSpawn = allocations.load();
    GameObject::Create("spawned")->AddComponent<Marcher>();  // the counter does see allocations
    EXPECT_GT(allocations.load() - beforeSpawn, 0);
}

}  // namespace
}  // namespace tw::test
