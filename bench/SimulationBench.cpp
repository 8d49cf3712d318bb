// The level simulation at scale, on the stress level of StressLevel.h:
//
//   PhysicsStep/<ants>/<towers>        one physics step (Start pass, FixedUpdate
//                                      of every type, trigger contacts)
//   Frame/<ants>/<towers>              one frame of 1/50 s: that step, Update,
//                                      routines (the half-second target searches
//                                      among them; towers built together search
//                                      in the same frame) and the end-of-frame
//                                      removals
//   PhysicsStep/churn/..., Frame/churn/...
//                                      the same while 1 % of the ants per second
//                                      die (paid for) and as many spawn
//   TargetSearch/<ants>/<towers>       one tower's search for the nearest ant
//   TargetSearchFrame/<ants>/<towers>  every tower's search, as in a frame in
//                                      which all towers search, after a frame
//                                      (not timed) moved the ants
//   Explosion/<ants>                   one exploding projectile's overlap query
//                                      and damage, right after a projectile moved
//   PeakMemory/<ants>/<towers>         peak resident memory of a fresh process
//                                      that builds the level and runs its frames
//
// Counters: mean time per iteration (the table's Time), p99_us and max_us
// (each iteration timed on its own; for Frame also rest_p99_us and rest_max_us,
// the frame after its physics step), ns_per_ant, allocs (heap allocations per
// iteration), growth_MB (resident memory the level added over the process at
// its start; a fresh process per size is PeakMemory's peak_MB) and what the
// level was doing (live ants, projectiles in flight, beams on, ants churned,
// coins paid). Steps and frames run a fixed number of iterations so no ant
// walks off the end of the path, after frames not measured (churn included)
// in which the lists that grow with a level's first hits, deaths and spawns
// reach their size: the allocs counter is that of a level in its stride.

#include "support/IterationTimes.h"
#include "tests/support/AllocationCounter.h"
#include "support/ProcessMemory.h"
#include "support/StressLevel.h"

#include "platform/physics/Physics.h"
#include "platform/object/Transform.h"
#include "towers/bullet.h"
#include "towers/turrete.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using tw::AllocationCounter;
using tw::bench::IterationTimes;
using tw::bench::ProcessMemory;
using tw::bench::StressLevel;
using Clock = std::chrono::steady_clock;

constexpr int framesMeasured = 500;  // 10 s of game time
constexpr int framesSettling = 100;  // 2 s of game time before them
constexpr int towersForQueries = 20;
constexpr double churnShare = 0.01;  // of the ants, per second

double churnFor(bool churn, std::int64_t ants) { return churn ? churnShare * static_cast<double>(ants) : 0; }

void settle(StressLevel& level) {
    for (int i = 0; i < framesSettling; ++i) level.frame();
}

void levelCounters(benchmark::State& state, StressLevel& level, std::uint64_t allocations, std::uint64_t startBytes) {
    state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["growth_MB"] =
        static_cast<double>(ProcessMemory::peakResidentBytes() - std::min(startBytes, ProcessMemory::peakResidentBytes())) /
        (1 << 20);
    state.counters["ants"] = level.liveAnts();
    state.counters["projectiles"] = level.liveProjectiles();
    state.counters["beams"] = level.beamsOn();
    if (level.churned() > 0) {
        state.counters["churned"] = level.churned();
        state.counters["coins"] = StressLevel::coins();
    }
}

void timeCounters(benchmark::State& state, const IterationTimes& times) {
    state.counters["p99_us"] = times.percentileMicros(0.99);
    state.counters["max_us"] = times.maxMicros();
    state.counters["ns_per_ant"] = times.meanMicros() * 1000 / static_cast<double>(state.range(0));
}

void PhysicsStep(benchmark::State& state, bool churn) {
    const std::uint64_t startBytes = ProcessMemory::restartPeak();
    StressLevel level(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), churnFor(churn, state.range(0)));
    settle(level);
    Clock::time_point stepEnd;
    std::uint64_t allocationsAtStepEnd = 0;
    int steps = 0;
    level.engine().setStepEndHook([&] {
        stepEnd = Clock::now();
        allocationsAtStepEnd = AllocationCounter::count();
        ++steps;
    });
    IterationTimes times(framesMeasured);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        level.churn();  // not part of the step: a real level kills and spawns inside its frame
        const std::uint64_t allocationsBefore = AllocationCounter::count();
        const Clock::time_point begin = Clock::now();
        level.engine().frame(StressLevel::frameSeconds);
        const double seconds = std::chrono::duration<double>(stepEnd - begin).count();
        state.SetIterationTime(seconds);
        times.add(seconds);
        allocations += allocationsAtStepEnd - allocationsBefore;
    }
    level.engine().setStepEndHook({});
    levelCounters(state, level, allocations, startBytes);
    timeCounters(state, times);
    state.counters["steps"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
}

// The part of a frame after its physics step (Update, routines, removals) is
// timed apart too: rest_p99_us and rest_max_us.
void Frame(benchmark::State& state, bool churn) {
    const std::uint64_t startBytes = ProcessMemory::restartPeak();
    StressLevel level(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), churnFor(churn, state.range(0)));
    settle(level);
    Clock::time_point stepEnd;
    level.engine().setStepEndHook([&] { stepEnd = Clock::now(); });
    IterationTimes times(framesMeasured), rest(framesMeasured);
    const std::uint64_t allocationsBefore = AllocationCounter::count();
    for (auto _ : state) {
        const Clock::time_point begin = Clock::now();
        stepEnd = begin;
        level.frame();
        const Clock::time_point end = Clock::now();
        times.add(std::chrono::duration<double>(end - begin).count());
        rest.add(std::chrono::duration<double>(end - stepEnd).count());
    }
    level.engine().setStepEndHook({});
    levelCounters(state, level, AllocationCounter::count() - allocationsBefore, startBytes);
    timeCounters(state, times);
    state.counters["rest_p99_us"] = rest.percentileMicros(0.99);
    state.counters["rest_max_us"] = rest.maxMicros();
}

// Ants from 1,000 to 100,000 beside 500 towers, and a small level.
void levelSizes(benchmark::internal::Benchmark* b) {
    b->Args({100, 20});
    for (const std::int64_t ants : {1000, 10000, 100000}) b->Args({ants, 500});
}

// Named PhysicsStep/<ants>/<towers> and PhysicsStep/churn/<ants>/<towers>, the same for Frame.
const bool levelBenchmarksRegistered = [] {
    for (const bool churn : {false, true})
        benchmark::RegisterBenchmark(churn ? "PhysicsStep/churn" : "PhysicsStep", PhysicsStep, churn)
            ->Apply(levelSizes)
            ->UseManualTime()
            ->Iterations(framesMeasured)
            ->Unit(benchmark::kMicrosecond);
    for (const bool churn : {false, true})
        benchmark::RegisterBenchmark(churn ? "Frame/churn" : "Frame", Frame, churn)
            ->Apply(levelSizes)
            ->Iterations(framesMeasured)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

void TargetSearch(benchmark::State& state) {
    StressLevel level(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    tw::turrete& tower = level.searcher();
    const std::uint64_t allocationsBefore = AllocationCounter::count();
    for (auto _ : state) tower.UpdateTarget();
    state.counters["allocs"] =
        static_cast<double>(AllocationCounter::count() - allocationsBefore) / static_cast<double>(state.iterations());
    state.counters["found"] = tower.target ? 1 : 0;
}
BENCHMARK(TargetSearch)->Apply(levelSizes)->Unit(benchmark::kMicrosecond);

void TargetSearchFrame(benchmark::State& state) {
    StressLevel level(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    IterationTimes times(framesMeasured);
    std::uint64_t allocations = 0;
    int found = 0;
    for (auto _ : state) {
        level.frame();
        found = 0;
        const std::uint64_t allocationsBefore = AllocationCounter::count();
        const Clock::time_point begin = Clock::now();
        for (const tw::Ref<tw::turrete>& tower : level.towers()) {
            tower->UpdateTarget();
            found += tower->target ? 1 : 0;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        state.SetIterationTime(seconds);
        times.add(seconds);
        allocations += AllocationCounter::count() - allocationsBefore;
    }
    state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["found"] = found;
    state.counters["p99_us"] = times.percentileMicros(0.99);
    state.counters["max_us"] = times.maxMicros();
}
BENCHMARK(TargetSearchFrame)
    ->Apply(levelSizes)
    ->UseManualTime()
    ->Iterations(framesMeasured)
    ->Unit(benchmark::kMicrosecond);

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
BENCHMARK(Explosion)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The probe runs in a process of its own (started by PeakMemory below), so
// no memory kept from a level built before counts or hides.
constexpr const char* probeVariable = "TARTWALL_MEMORY_PROBE";

void MemoryProbe(benchmark::State& state) {
    for (auto _ : state) {
        StressLevel level(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        for (int i = 0; i < framesMeasured; ++i) level.frame();
    }
    ProcessMemory::report(std::getenv(probeVariable));
}

const bool probeRegistered = [] {
    if (!std::getenv(probeVariable)) return false;
    benchmark::RegisterBenchmark("MemoryProbe", MemoryProbe)->Apply(levelSizes)->Iterations(1);
    return true;
}();

void PeakMemory(benchmark::State& state) {
    const std::string filter = "--benchmark_filter=^MemoryProbe/" + std::to_string(state.range(0)) + "/" +
                               std::to_string(state.range(1)) + "/";
    double peak = 0;
    for (auto _ : state) peak = static_cast<double>(ProcessMemory::peakOfFreshRun(probeVariable, filter));
    state.counters["peak_MB"] = peak / (1 << 20);
}
BENCHMARK(PeakMemory)->Apply(levelSizes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
