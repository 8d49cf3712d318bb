// The special-ant spawner: its chance, its weighted rolls and its maximum.
#include "waves/superAntsCreator.h"
#include "tests/enemies/AntFixture.h"

namespace tw::test {
namespace {

// Placed on the special-ant templates: records which entry was spawned where.
class SpecialProbe : public Behaviour {
public:
    int entry = -1;
    // Static because the probes are made by the spawner, out of the test's reach; while it is
    // null, Awake records nothing.
    static inline std::vector<std::pair<int, Vec3>>* log = nullptr;
    void Awake() {
        if (log) log->push_back({entry, transform().position()});
    }
};

class SpecialAntsTest : public AntTest {
protected:
    superAntsCreator* spc = nullptr;
    std::vector<std::pair<int, Vec3>> spawned;

    void SetUp() override {
        AntTest::SetUp();
        SpecialProbe::log = &spawned;
        GameObject* point = GameObject::Create("Default");
        point->transform().setPosition({-2, 0, 4});
        ws->DefaultSpawnPoint = point;
        engine.beginBatch();
        spc = GameObject::Create("Specials")->AddComponent<superAntsCreator>();
        for (int i = 0; i < 3; ++i) spc->ant.push_back({"entry", entryTemplate(i), 10});
        spc->WS = ws;
        engine.endBatch();
    }

    void TearDown() override {
        // The log points at this fixture's own vector, so it is cleared here and never outlives
        // it.
        SpecialProbe::log = nullptr;
        AntTest::TearDown();
    }

    Template entryTemplate(int i) {
        GameObject* prototype = engine.createPrototype("special" + std::to_string(i));
        // Set on the prototype and carried by the spawned copies, which lets the log tell the
        // entries apart.
        prototype->AddComponent<SpecialProbe>()->entry = i;
        return Template(prototype, prototype->name());
    }

    std::vector<int> entries() const {
        std::vector<int> out;
        for (const auto& s : spawned) out.push_back(s.first);
        return out;
    }
};

struct RollCase {
    std::vector<int> rolls;  // a, b, c
    int entry;
};

class SpecialRollTest : public SpecialAntsTest, public ::testing::WithParamInterface<RollCase> {};

// Entry 0 or 1 wins only with a roll strictly above both others. With 5, 5, 2 the first two tie at
// the top, yet the third entry is taken although its own roll is the lowest.
TEST_P(SpecialRollTest, HighestRollWinsAndEveryTieGoesToTheThirdEntry) {
    Random::scriptInts(GetParam().rolls);
    spc->whatToSpawn();
    EXPECT_EQ(entries(), std::vector<int>{GetParam().entry});
}

INSTANTIATE_TEST_SUITE_P(Rolls, SpecialRollTest,
                         ::testing::Values(RollCase{{5, 1, 2}, 0}, RollCase{{1, 5, 2}, 1}, RollCase{{1, 2, 5}, 2},
                                           RollCase{{5, 5, 2}, 2}, RollCase{{2, 5, 5}, 2}, RollCase{{5, 2, 5}, 2},
                                           RollCase{{4, 4, 4}, 2}));

TEST_F(SpecialAntsTest, EqualWeightsOfOneAlwaysChooseTheThirdEntry) {
    for (auto& entry : spc->ant) entry.chance = 1;
    // Room for all 20 calls. No rolls are scripted, so the result has to hold for whatever the
    // generator gives.
    spc->spawnMxAmount = 20;
    for (int i = 0; i < 20; ++i) spc->whatToSpawn();
    EXPECT_EQ(entries(), std::vector<int>(20, 2));
}

TEST_F(SpecialAntsTest, SpawnsAtTheDefaultPointWithoutChangingTheLiveCount) {
    ws->enemiesAlive = 4;
    spc->spawnSpecialAnt(1);
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0].second, (Vec3{-2, 0, 4}));
    EXPECT_EQ(spc->spawnedAmount, 1);
    EXPECT_EQ(ws->enemiesAlive, 4);
}

TEST_F(SpecialAntsTest, CertainChanceSpawnsOnceUpToTheMaximum) {
    // Ten tenths passes at every call, so the single spawn out of five comes from the maximum,
    // left at its default here.
    spc->spawnChance = 10;
    for (int wave = 0; wave < 5; ++wave) spc->chanceForSpawn();
    EXPECT_EQ(spawned.size(), 1u);
}

TEST_F(SpecialAntsTest, ChanceIsInTenths) {
    // Raised so that only the chance decides. A passing call uses four scripted numbers, the
    // chance roll and three entry rolls; a failing one uses just the chance roll. The three zeros
    // tie, hence entry 2.
    spc->spawnMxAmount = 100;
    spc->spawnChance = 3;
    Random::scriptInts({2, 0, 0, 0, 3, 9});  // 2 < 3 spawns (rolls 0,0,0); 3 and 9 do not
    for (int wave = 0; wave < 3; ++wave) spc->chanceForSpawn();
    EXPECT_EQ(entries(), std::vector<int>{2});
    // No roll is below 0, so the count stays at the one earlier spawn.
    spc->spawnChance = 0;
    for (int wave = 0; wave < 20; ++wave) spc->chanceForSpawn();
    EXPECT_EQ(spawned.size(), 1u);
}

}  // namespace
}  // namespace tw::test
