// Level data that would make a wave misbehave is reported when the spawner is
// created, naming the object and the field; at run time the bad ant is skipped.
#include "waves/superAntsCreator.h"
#include "tests/waves/SpawnerFixture.h"

namespace tw::test {
namespace {

// Gives spawners faulty level data and checks the logged message, then runs such data and checks
// that no ant appears. Each DataCase changes a valid wave with two additional groups, and the
// parametrised test looks for the case's message under the spawner's name. The change has to
// happen inside the makeSpawner callback, because the data is checked while the spawner is being
// created. Two separate tests cover the run itself and the list of special ants.
struct DataCase {
    const char* name;
    std::function<void(waveSpawner&, Wave&)> change;
    const char* expected;  // the reported field and message; "" for none
};

void PrintTo(const DataCase& c, std::ostream* os) { *os << c.name; }

// The first case is the control: it changes nothing and must report nothing. With three points the
// valid indices are 0 to 2, so 3 is the first one too high.
const DataCase dataCases[] = {
    {"valid data", [](waveSpawner&, Wave&) {}, ""},
    {"main point outside the list",
     [](waveSpawner&, Wave& w) { w.spawnPointEntry = 3; },
     "field 'waveParam[0].spawnPointEntry': index 3 is outside MultiSpawnPoints (3 points)"},
    {"negative main point", [](waveSpawner&, Wave& w) { w.spawnPointEntry = -1; },
     "field 'waveParam[0].spawnPointEntry': index -1 is outside MultiSpawnPoints (3 points)"},
    {"empty template list", [](waveSpawner&, Wave& w) { w.enemyTemplate.clear(); },
     "field 'waveParam[0].enemyTemplate': the template list is empty"},
    {"too few group sizes", [](waveSpawner&, Wave& w) { w.amountOfSpawns = {3}; },
     "field 'waveParam[0].amountOfSpawns': 1 entries for 2 additional groups"},
    {"too few group rates", [](waveSpawner&, Wave& w) { w.addsRate = {}; },
     "field 'waveParam[0].addsRate': 0 entries for 2 additional groups"},
    {"too few group points", [](waveSpawner&, Wave& w) { w.addSpawnPointEntry = {0}; },
     "field 'waveParam[0].addSpawnPointEntry': 1 entries for 2 additional groups"},
    {"group point outside the list", [](waveSpawner&, Wave& w) { w.addSpawnPointEntry = {0, 7}; },
     "field 'waveParam[0].addSpawnPointEntry[1]': index 7 is outside MultiSpawnPoints (3 points)"},
    {"random points without any",
     [](waveSpawner& s, Wave&) {
         s.RandomSpawnPoints = true;
         s.MultiSpawnPoints.clear();
     },
     "field 'waveParam[0].spawnPointEntry': random spawn points need a non-empty MultiSpawnPoints"},
    {"unused group arrays are not required",
     [](waveSpawner&, Wave& w) {
         // The same missing entries are an error in an earlier case. Here the groups do not use
         // fixed points, so the list is not looked at.
         w.addsUseMultiSpawnPoint = false;
         w.addSpawnPointEntry.clear();
     },
     ""},
};

class SpawnerDataTest : public SpawnerTest, public ::testing::WithParamInterface<DataCase> {
protected:
    SpawnerDataTest() { errorsExpected = true; }  // each case reports its field
};

TEST_P(SpawnerDataTest, ReportsTheFieldWhenTheSpawnerIsCreated) {
    const DataCase& c = GetParam();
    makeSpawner<waveSpawner>([&](waveSpawner& s) {
        Wave w = plainWave(ant("A"), 1);
        w.additionalSpawns = true;
        w.addsUseMultiSpawnPoint = true;
        w.additionalEnemiesTemplate = {ant("G0"), ant("G1")};
        w.amountOfSpawns = {1, 1};
        w.addsRate = {1, 1};
        w.addSpawnPointEntry = {0, 1};
        s.multipleSpawnPoints = true;
        // Runs after the valid values are set and before the wave is copied into waveParam; a
        // change made to w after that would not reach the spawner.
        c.change(s, w);
        s.waveParam = {w};
    });
    const std::string where = "(no scene): object 'Spawner': behaviour 'waveSpawner': ";
    // An empty string means that no message from the spawner is allowed at all, not just that a
    // certain one is absent.
    if (*c.expected) {
        // On failure the last log line is printed. The check for an empty log is needed because
        // back() must not be called on an empty list.
        EXPECT_TRUE(Log::contains(where + c.expected)) << (Log::lines().empty() ? "" : Log::lines().back().text);
    } else {
        EXPECT_FALSE(Log::contains("behaviour 'waveSpawner'"));
    }
}

INSTANTIATE_TEST_SUITE_P(LevelData, SpawnerDataTest, ::testing::ValuesIn(dataCases));

TEST_F(SpawnerTest, AntsWithAMissingPointOrTemplateAreSkippedAndNotCounted) {
    errorsExpected = true;  // the bad wave is reported when the spawner is created
    const Template a = ant("A");
    waveSpawner* ws = makeSpawner<waveSpawner>([&](waveSpawner& s) {
        Wave bad = plainWave(a, 2);
        // Only indices 0 to 2 exist, so the ants of this wave have no point. Those of the second
        // wave have no template, so each wave tests one reason for skipping.
        bad.spawnPointEntry = 5;
        Wave empty = plainWave(a, 2);
        empty.enemyTemplate.clear();
        s.multipleSpawnPoints = true;
        s.waveParam = {bad, empty};
    });
    engine.runFor(20);
    EXPECT_TRUE(spawns.empty());
    EXPECT_EQ(ws->enemiesAlive, 0);
    // Both waves were gone through, so a skipped ant does not hold the spawner up.
    EXPECT_EQ(ws->waveIndex, 2);
}

TEST_F(SpawnerTest, SpecialAntListShorterThanThreeIsReported) {
    errorsExpected = true;
    // The batch holds back Awake until the list is filled, so the check on creation sees these
    // entries.
    engine.beginBatch();
    auto* spc = GameObject::Create("Specials")->AddComponent<superAntsCreator>();
    // Two faults in one list: it is one entry short, and its second entry has an empty template.
    // Both must be reported, not only the first one found.
    spc->ant = {{"only", ant("S0"), 1}, {"two", Template(), 1}};
    engine.endBatch();
    const std::string where = "(no scene): object 'Specials': behaviour 'superAntsCreator': ";
    EXPECT_TRUE(Log::contains(where + "field 'ant': 2 entries; the special-ant list needs at least 3"));
    EXPECT_TRUE(Log::contains(where + "field 'ant[1].Ant': no ant template"));
    spc->spawnChance = 10;
    // Called directly, without any wave. With fewer than three entries it must leave the level
    // without a special ant.
    spc->chanceForSpawn();
    EXPECT_TRUE(spawns.empty());
}

}  // namespace
}  // namespace tw::test
