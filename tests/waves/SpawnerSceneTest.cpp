// Spawners loaded from scene files: level data problems are reported with the
// scene's name when it loads, and good data plays.
#include "game/BehaviourTypes.h"
#include "enemies/WayPoints.h"
#include "enemies/enemy.h"
#include "platform/scene/SceneManager.h"
#include "tests/waves/SpawnerFixture.h"

namespace tw::test {
namespace {

class SpawnerSceneTest : public SpawnerTest {
protected:
    BehaviourRegistry registry;

    void SetUp() override {
        SpawnerTest::SetUp();
        WayPoints::resetToDefaults();
        registerAllTypes(registry);
    }

    void TearDown() override {
        WayPoints::resetToDefaults();
        SpawnerTest::TearDown();
    }

    int livingAnts() const {
        int n = 0;
        for (GameObject* go : engine.objects())
            if (!go->isPrototype() && go->GetComponent<enemy>()) ++n;
        return n;
    }
};

TEST_F(SpawnerSceneTest, BadWaveDataIsReportedWithSceneObjectAndField) {
    SceneManager scenes(registry, TW_TEST_DATA "/waves");
    scenes.load("waves_bad");
    const std::string where = "waves_bad: object 'Spawner': behaviour 'waveSpawner': field ";
    for (const char* problem : {"'waveParam[1].enemyTemplate': the template list is empty",
                                "'waveParam[1].spawnPointEntry': index 4 is outside MultiSpawnPoints (2 points)",
                                "'waveParam[1].amountOfSpawns': 1 entries for 2 additional groups"})
        EXPECT_TRUE(Log::contains(where + problem)) << problem;
    EXPECT_FALSE(Log::contains("waveParam[0]"));
}

TEST_F(SpawnerSceneTest, GoodWaveDataSpawnsAntsThatWalkThePath) {
    SceneManager scenes(registry, TW_TEST_DATA "/waves");
    scenes.load("waves_ok");
    EXPECT_FALSE(Log::contains("waves_ok: object"));
    engine.runFor(2.5);
    EXPECT_EQ(livingAnts(), 1);
    EXPECT_EQ(waveSpawner::WSInstance->enemiesAlive, 1);
    engine.runFor(1);
    EXPECT_EQ(livingAnts(), 2);
}

}  // namespace
}  // namespace tw::test
