// Which ants each of the six wave routines spawns, where, and in what order.
#include <set>

#include "tests/waves/SpawnerFixture.h"

namespace tw::test {
namespace {

// Spawner and wave settings of one case. The wave always has a main group of
// two "A" and, with `adds`, groups G0 (3 ants) and G1 (1 ant) with fixed points
// P0 (x 10) and P1 (x 20).
struct RoutineCase {
    const char* name;
    bool second = false;  // waveSpawner1 instead of waveSpawner
    // This and random are set on the spawner; the flags from adds on belong to its wave.
    bool multi = false;
    bool random = false;
    bool adds = false;
    bool useMulti = false;
    bool useRandom = false;
    // With random points, flock draws one point for a whole group and indiv draws one for each
    // ant. If neither is set, addsMultiSpawn leaves the groups out.
    bool flock = false;
    bool indiv = false;
    // When the main group is random too, its point takes the first draw.
    std::vector<int> draws{};  // scripted integer draws, in order
    std::vector<SpawnRecord> expected{};
};

// GoogleTest finds this by argument type and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const RoutineCase& c, std::ostream* os) { *os << c.name; }

SpawnRecord at(const char* kind, float x) { return {kind, x, 0}; }

const std::vector<SpawnRecord> mainAt0{at("A", 0), at("A", 0)};
// Point i lies at x = 10 * (i + 1), so the wave's entry 2 is x 30. The default point is x 0.
const std::vector<SpawnRecord> mainAt30{at("A", 30), at("A", 30)};

// The first list is taken by value, so appending to it leaves the shared lists above unchanged.
std::vector<SpawnRecord> join(std::vector<SpawnRecord> a, const std::vector<SpawnRecord>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Groups come one after the other: all of G0, then G1.
const std::vector<SpawnRecord> groupsAtFixedPoints{at("G0", 10), at("G0", 10), at("G0", 10), at("G1", 20)};
const std::vector<SpawnRecord> groupsAtDefault{at("G0", 0), at("G0", 0), at("G0", 0), at("G1", 0)};

// Fields not named in a case keep their defaults. In the default-point case of addsNormalSpawn
// each group loses one ant, so G0 drops from 3 to 2 and G1 from 1 to none, while waveSpawner1
// spawns both in full. Draws are point indices: {2, 0} with flock puts all of G0 at x 30 and G1 at
// x 10, and {0, 1, 2, 1} with indiv spreads G0 over 10, 20 and 30 and puts G1 at 20.
const RoutineCase routineCases[] = {
    {.name = "singleNormalSpawn", .expected = mainAt0},
    {.name = "singleMultiSpawn", .multi = true, .expected = mainAt30},
    {.name = "singleRandomSpawn", .multi = true, .random = true, .draws = {1},
     .expected = {at("A", 20), at("A", 20)}},
    {.name = "addsNormalSpawn default point, one ant fewer per group", .adds = true,
     .expected = join(mainAt0, {at("G0", 0), at("G0", 0)})},
    {.name = "addsNormalSpawn fixed points", .adds = true, .useMulti = true,
     .expected = join(mainAt0, groupsAtFixedPoints)},
    {.name = "addsNormalSpawn ignores addsUseRandomSpawnPoints", .adds = true, .useMulti = true, .useRandom = true,
     .flock = true, .expected = join(mainAt0, groupsAtFixedPoints)},
    {.name = "addsMultiSpawn default point, full groups", .multi = true, .adds = true,
     .expected = join(mainAt30, groupsAtDefault)},
    {.name = "addsMultiSpawn fixed points", .multi = true, .adds = true, .useMulti = true,
     .expected = join(mainAt30, groupsAtFixedPoints)},
    {.name = "addsMultiSpawn one random point per group", .multi = true, .adds = true, .useMulti = true,
     .useRandom = true, .flock = true, .draws = {2, 0},
     .expected = join(mainAt30, {at("G0", 30), at("G0", 30), at("G0", 30), at("G1", 10)})},
    {.name = "addsMultiSpawn a random point per ant", .multi = true, .adds = true, .useMulti = true,
     .useRandom = true, .indiv = true, .draws = {0, 1, 2, 1},
     .expected = join(mainAt30, {at("G0", 10), at("G0", 20), at("G0", 30), at("G1", 20)})},
    {.name = "addsMultiSpawn random points without a random mode spawns the main group only", .multi = true,
     .adds = true, .useMulti = true, .useRandom = true, .expected = mainAt30},
    {.name = "addsrandomSpawn", .multi = true, .random = true, .adds = true, .useMulti = true, .draws = {0},
     .expected = join({at("A", 10), at("A", 10)}, groupsAtFixedPoints)},
    {.name = "waveSpawner1 addsNormalSpawn default point, full groups", .second = true, .adds = true,
     .expected = join(mainAt0, groupsAtDefault)},
};

class RoutineSpawnerTest : public SpawnerTest {
protected:
    template <class S>
    void configure(S& s, const RoutineCase& c) {
        Wave w = plainWave(ant("A"), 2);
        // Has an effect only with multipleSpawnPoints; without it the main group is expected at x
        // 0.
        w.spawnPointEntry = 2;
        w.additionalSpawns = c.adds;
        w.addsUseMultiSpawnPoint = c.useMulti;
        w.addsUseRandomSpawnPoints = c.useRandom;
        w.flockisRandom = c.flock;
        w.indivIsRandom = c.indiv;
        w.additionalEnemiesTemplate = {ant("G0"), ant("G1")};
        w.amountOfSpawns = {3, 1};
        // Differs from the main group's interval of 1 s, so the spawn times show which of the two
        // a group waits for.
        w.addsRate = {0.5f, 0.5f};
        w.addSpawnPointEntry = {0, 1};
        s.multipleSpawnPoints = c.multi;
        s.RandomSpawnPoints = c.random;
        // The element type is taken from the spawner's own list, so one Wave can fill either kind
        // of spawner.
        s.waveParam = {typename decltype(s.waveParam)::value_type{w}};
    }

    template <class S>
    S* spawnerFor(const RoutineCase& c) {
        return makeSpawner<S>([&](S& s) { configure(s, c); });
    }
};

class SpawnRoutinesTest : public RoutineSpawnerTest, public ::testing::WithParamInterface<RoutineCase> {};

TEST_P(SpawnRoutinesTest, SpawnsTheGroupsAtTheirPoints) {
    const RoutineCase& c = GetParam();
    // Scripted before the spawner exists, so that its first draw already comes from the list.
    Random::scriptInts(c.draws);
    if (c.second)
        spawnerFor<waveSpawner1>(c);
    else
        spawnerFor<waveSpawner>(c);
    // Covers the longest wave here: six ants, the last of them about 7 s in when the groups use
    // the main rate.
    engine.runFor(9);
    EXPECT_EQ(spawns, c.expected);
}

INSTANTIATE_TEST_SUITE_P(AllRoutines, SpawnRoutinesTest, ::testing::ValuesIn(routineCases));

class SpawnTimingTest : public RoutineSpawnerTest {
protected:
    // Spawn times after t0 match `expected` to within a few frames (each wait
    // ends on the first frame at or after its due time).
    void expectTimes(double t0, const std::vector<double>& expected) const {
        // Has to stop the function on a mismatch, because the loop indexes spawns by the length of
        // expected.
        ASSERT_EQ(spawns.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(spawns[i].time - t0, expected[i], 0.1) << "ant " << i;
    }
};

TEST_F(SpawnTimingTest, FixedPointGroupsWaitTheirOwnRateAndFollowThePreviousWaitDirectly) {
    auto* ws = spawnerFor<waveSpawner>({.name = "", .adds = true, .useMulti = true});
    engine.frame(0.02f);
    const double t0 = Time::time();
    runUntil(t0 + 9);
    // The main ants come at 2 and 3 and the wait of 1 s after the second leads straight to the
    // first G0 at 4. G0 then waits 0.5 s after each ant, which gives 4.5 and 5, and G1 follows at
    // 5.5.
    expectTimes(t0, {2, 3, 4, 4.5, 5, 5.5});
    EXPECT_EQ(ws->waveIndex, 1);
    // Two main ants, three of G0 and one of G1; nothing kills them here.
    EXPECT_EQ(ws->enemiesAlive, 6);
}

TEST_F(SpawnTimingTest, RandomPointGroupsWaitTheMainGroupRate) {
    // One draw for each group. Both land on the first point, as only the times matter here.
    Random::scriptInts({0, 0});
    spawnerFor<waveSpawner>(
        {.name = "", .multi = true, .adds = true, .useMulti = true, .useRandom = true, .flock = true});
    engine.frame(0.02f);
    const double t0 = Time::time();
    runUntil(t0 + 9);
    // The groups' own rate of 0.5 would put the fourth ant at 4.5; the main rate of 1 s puts it at
    // 5.
    expectTimes(t0, {2, 3, 4, 5, 6, 7});
}

TEST_F(SpawnerTest, RandomMainGroupDrawsCountBelowTheMaximumAndRateUpToIt) {
    const Template a = ant("A");
    const Template b = ant("B");
    makeSpawner<waveSpawner>([&](waveSpawner& s) {
        Wave w;
        w.enemiesAreRandomlySelected = true;
        w.enemyTemplate = {a, b};
        w.enemyCountMin = 3;
        w.enemyCountMax = 5;
        w.enemySRateMin = 1;
        w.enemySRateMax = 2;
        s.waveParam = {w};
    });
    Random::scriptInts({5, 9});  // count and template index, each kept inside its range
    Random::scriptFloats({9});   // interval, kept inside [1, 2]
    engine.frame(0.02f);
    const double t0 = Time::time();
    runUntil(t0 + 9.9);
    // The count drawn as 5 becomes 4, the highest below the maximum, and index 9 becomes 1, the
    // last of the two templates: four times B.
    EXPECT_EQ(kinds(), (std::vector<std::string>{"B", "B", "B", "B"}));
    ASSERT_EQ(spawns.size(), 4u);
    // Four ants have three gaps, and the interval drawn as 9 is held at 2 s, which makes 6 s.
    EXPECT_NEAR(spawns[3].time - spawns[0].time, 6, 0.05);
}

TEST_F(SpawnerTest, RandomCountsStayWithinMinimumAndBelowMaximum) {
    std::set<int> counts;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Random::InitState(seed);
        // All seeds share one engine, so the spawner's static state and the list of spawns are
        // cleared before each run.
        waveSpawner::resetToDefaults();
        spawns.clear();
        const Template a = ant("A");
        makeSpawner<waveSpawner>([&](waveSpawner& s) {
            Wave w = plainWave(a, 3);
            w.enemiesAreRandomlySelected = true;
            w.enemyCountMax = 5;
            w.enemySRateMax = 1;
            s.waveParam = {w};
        });
        engine.runFor(9);
        counts.insert(static_cast<int>(spawns.size()));
    }
    // Equality checks both sides: 5 must not turn up in 20 seeds, and 3 and 4 must each turn up at
    // least once.
    EXPECT_EQ(counts, (std::set<int>{3, 4}));
}

TEST_F(SpawnerTest, FixedMainGroupUsesTheMinimumsAndTheFirstTemplate) {
    const Template a = ant("A");
    const Template b = ant("B");
    makeSpawner<waveSpawner>([&](waveSpawner& s) {
        Wave w = plainWave(a, 3);
        w.enemyTemplate = {a, b};
        // The maximums differ from the minimums on purpose: if either were used, the count or the
        // spacing of the ants would change.
        w.enemyCountMax = 9;
        w.enemySRateMax = 5;
        s.waveParam = {w};
    });
    engine.runFor(9);
    EXPECT_EQ(kinds(), (std::vector<std::string>{"A", "A", "A"}));
    // Three ants 1 s apart have 2 s between the first and the last.
    EXPECT_NEAR(spawns[2].time - spawns[0].time, 2, 0.05);
}

}  // namespace
}  // namespace tw::test
