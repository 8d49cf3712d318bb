// The level simulation at scale, on the stress level of StressLevel.h:
//
//   PhysicsStep/<ants>/<towers>  one physics step (Start pass, FixedUpdate of
//                                every type, trigger contacts)
//   Frame/<ants>/<towers>        one frame of 1/50 s: that step, Update,
//                                routines (the half-second target searches
//                                among them) and the end-of-frame removals;
//                                worst_ms is the slowest frame (the towers
//                                built together search in the same frame)
//   TargetSearch/<ants>          one tower's search for the nearest ant
//   Explosion/<ants>             one exploding projectile's overlap query and
//                                damage, right after a projectile moved (as
//                                inside a step)
//
// Counters: peak_MB (peak resident memory while the level was built and
// run), allocs (heap allocations per iteration), and what the level was
// doing (live ants, projectiles in flight, beams on). Steps and frames run a
// fixed number of iterations so no ant walks off the end of the path.

#include "tests/support/AllocationCounter.h"
#include "support/ProcessMemory.h"
#include "support/StressLevel.h"

#include "platform/physics/Physics.h"
#include "platform/object/Transform.h"
#include "towers/bullet.h"
#include "towers/turrete.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace {

using tw::AllocationCounter;
using tw::bench::ProcessMemory;
using tw::bench::StressLevel;
using Clock = std::chrono::steady_clock;

constexpr int framesMeasured = 500;  // 10 s of game time
constexpr int towersForQueries = 20;

void levelCounters(benchmark::State& state, StressLevel& level, std::uint64_t allocations) {
    state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["peak_MB"] = static_cast<double>(ProcessMemory::peakResidentBytes()) / (1 << 20);
    state.counters["ants"] = level.liveAnts();
    state.counters["projectiles"] = level.liveProjectiles();
    state.counters["beams"] = level.beamsOn();
}

void PhysicsStep(benchmark::State& state) {
    ProcessMemory::restartPeak();
    StressLevel level(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Clock::time_point stepEnd;
    std::uint64_t allocationsAtStepEnd = 0;
    int steps = 0;
    level.engine().setStepEndHook([&] {
        stepEnd = Clock::now();
        allocationsAtStepEnd = AllocationCounter::count();
        ++steps;
    });
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t allocationsBefore = AllocationCounter::count();
        const Clock::time_point begin = Clock::now();
        level.frame();
        state.SetIterationTime(std::chrono::duration<double>(stepEnd - begin).count());
        allocations += allocationsAtStepEnd - allocationsBefore;
    }
    level.engine().setStepEndHook({});
    levelCounters(state, level, allocations);
    state.counters["steps"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
}
BENCHMARK(PhysicsStep)
    ->ArgsProduct({{100, 1000, 5000, 20000}, {20, 200}})
    ->UseManualTime()
    ->Iterations(framesMeasured)
    ->Unit(benchmark::kMicrosecond);

void Frame(benchmark::State& state) {
    ProcessMemory::restartPeak();
    StressLevel level(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const std::uint64_t allocationsBefore = AllocationCounter::count();
    double worst = 0;
    for (auto _ : state) {
        const Clock::time_point begin = Clock::now();
        level.frame();
        worst = std::max(worst, std::chrono::duration<double>(Clock::now() - begin).count());
    }
    levelCounters(state, level, AllocationCounter::count() - allocationsBefore);
    state.counters["worst_ms"] = worst * 1000;
}
BENCHMARK(Frame)
    ->ArgsProduct({{100, 1000, 5000, 20000}, {20, 200}})
    ->Iterations(framesMeasured)
    ->Unit(benchmark::kMicrosecond);

void TargetSearch(benchmark::State& state) {
    StressLevel level(static_cast<int>(state.range(0)), towersForQueries);
    tw::turrete& tower = level.searcher();
    const std::uint64_t allocationsBefore = AllocationCounter::count();
    for (auto _ : state) tower.UpdateTarget();
    state.counters["allocs"] =
        static_cast<double>(AllocationCounter::count() - allocationsBefore) / static_cast<double>(state.iterations());
    state.counters["found"] = tower.target ? 1 : 0;
}
BENCHMARK(TargetSearch)->Arg(100)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void Explosion(benchmark::State& state) {
    StressLevel level(static_cast<int>(state.range(0)), towersForQueries);
    tw::bullet& blast = level.spawnBlast();
    tw::Transform& at = blast.transform();
    const tw::Vec3 where = at.position();
    const std::uint64_t allocationsBefore = AllocationCounter::count();
    for (auto _ : state) {
        at.setPosition(where);  // a projectile moved since the last query
        blast.Explode();
    }
    state.counters["allocs"] =
        static_cast<double>(AllocationCounter::count() - allocationsBefore) / static_cast<double>(state.iterations());
    state.counters["hit"] = static_cast<double>(tw::Physics::OverlapSphere(where, blast.explosionRadius).size());
}
BENCHMARK(Explosion)->Arg(100)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
