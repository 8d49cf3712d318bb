// Counts heap allocations (this test program links the allocation counter) to
// check that the towers' hot path allocates nothing once warm: target
// searches through the tag index, aiming and beaming every step, and the
// explosion query.

#include "TowersTest.h"
#include "tests/support/AllocationCounter.h"

namespace tw {
namespace {

using typing = turrete::typing;

class HotPathTest : public TowersTest {
public:
    // Allocations made by `work`.
    template <class F>
    static long allocationsDuring(F&& work) {
        const std::uint64_t before = AllocationCounter::count();
        work();
        return static_cast<long>(AllocationCounter::count() - before);
    }

    void field(int ants) {
        for (int i = 0; i < ants; ++i) makeAnt({float(i % 20) - 10, 0, float(i / 20) - 5});
    }
};

TEST_F(HotPathTest, SteadyFramesOfSearchingAimingAndBeamingAllocateNothing) {
    field(200);
    const Template beam = towerTemplate(towerType("mag"), [](turrete& t) {
        t.range = 4;
        t.use_ray = true;
        t.ray_damage = 0.01f;
        t.can_slow = true;
        t.slow_factor = 0.2f;
    });
    const Template gun = towerTemplate(towerType("slipper"), [](turrete& t) { t.range = 30; });  // no bullet: aims only
    for (int i = 0; i < 10; ++i) placeTower(beam, {float(i) * 2 - 10, 0, 0});
    for (int i = 0; i < 5; ++i) placeTower(gun, {float(i) * 4 - 10, 0, 3});
    engine.runFor(2.5);  // warm: every buffer has grown, the range displays are off
    EXPECT_EQ(allocationsDuring([&] { engine.runFor(2.0); }), 0);
}

TEST_F(HotPathTest, SearchAndExplosionQueriesAllocateNothing) {
    field(300);
    turrete& tower = placeTower(towerTemplate(towerType("slipper"), [](turrete& t) { t.range = 50; }), {0, 0, 0});
    step();
    // Made after the step: a bullet without a target removes itself in its first step.
    GameObject* shot = Object::Instantiate(bulletTemplate(0, 0.001f, 6), {0, 0, 0}, Quaternion::identity());
    bullet& b = *shot->GetComponent<bullet>();
    tower.UpdateTarget();
    b.Explode();
    EXPECT_EQ(allocationsDuring([&] {
                  for (int i = 0; i < 100; ++i) {
                      tower.UpdateTarget();
                      b.Explode();
                  }
              }),
              0);
    EXPECT_TRUE(tower.target);
}

// The explosion query's buffer keeps room for a share of the colliders in
// play: a blast that reaches more ants than any blast before finds room.
TEST_F(HotPathTest, ABlastInALargerCrowdThanAnyBeforeAllocatesNothing) {
    field(300);
    step();
    auto blast = [&](float radius) {
        return Object::Instantiate(bulletTemplate(0, 0.001f, radius), {0, 0, 0}, Quaternion::identity())->GetComponent<bullet>();
    };
    bullet* small = blast(0.5f);
    bullet* wide = blast(40);
    small->Explode();
    EXPECT_EQ(allocationsDuring([&] { wide->Explode(); }), 0);
}

}  // namespace
}  // namespace tw
