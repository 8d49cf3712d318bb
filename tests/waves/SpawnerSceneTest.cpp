// Spawners loaded from scene files: level data that cannot play is a load
// error naming the file, object, behaviour and field; good data plays.
#include "game/BehaviourTypes.h"
#include "enemies/WayPoints.h"
#include "enemies/enemy.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/TempDirectory.h"
#include "tests/waves/SpawnerFixture.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace tw::test {
namespace {

// Loads spawners through SceneManager instead of building them in code, so it needs a registry of
// behaviour types.
class SpawnerSceneTest : public SpawnerTest {
protected:
    BehaviourRegistry registry;

    void SetUp() override {
        // The base goes first because it creates the level objects. The way points are static and
        // outlive a test, so they are reset here and again in TearDown.
        SpawnerTest::SetUp();
        WayPoints::resetToDefaults();
        registerAllTypes(registry);
    }

    void TearDown() override {
        WayPoints::resetToDefaults();
        SpawnerTest::TearDown();
    }

    // Counts from the engine's object list rather than the spawns log. Prototypes are skipped
    // because they carry an enemy component without being ants on the level.
    int livingAnts() const {
        int n = 0;
        for (GameObject* go : engine.objects())
            if (!go->isPrototype() && go->GetComponent<enemy>()) ++n;
        return n;
    }
};

// Level data that cannot play is a load error naming scene, object,
// behaviour and field; the first problem of the file is the one named.
TEST_F(SpawnerSceneTest, BadWaveDataIsALoadErrorNamingSceneObjectBehaviourAndField) {
    errorsExpected = true;  // the scene manager logs each refused load
    // Ends just before the field name; each case's error text continues from there.
    const std::string where = "scenes/waves_ok.json: object 'Spawner': behaviour 'waveSpawner': field ";
    const struct {
        const char* what;
        std::function<void(nlohmann::json& spawner)> edit;
        std::string error;
    } cases[] = {
        {"negative time between waves", [](nlohmann::json& f) { f["timeBetweenWaves"] = -100; },
         "'timeBetweenWaves': must not be negative, got -100"},
        {"drawn count upside down",
         [](nlohmann::json& f) {
             // The flag makes the wave draw its count between minimum and maximum; without it the
             // maximum is not checked.
             f["waveParam"][0]["enemiesAreRandomlySelected"] = true;
             f["waveParam"][0]["enemyCountMin"] = 9;
             f["waveParam"][0]["enemyCountMax"] = 2;
         },
         "'waveParam[0].enemyCountMax': 2 is less than enemyCountMin 9"},
        {"negative count", [](nlohmann::json& f) { f["waveParam"][0]["enemyCountMin"] = -3; },
         "'waveParam[0].enemyCountMin': must not be negative, got -3"},
        {"empty template list", [](nlohmann::json& f) { f["waveParam"][0]["enemyTemplate"] = nlohmann::json::array(); },
         "'waveParam[0].enemyTemplate': the template list is empty"},
        {"point outside the list", [](nlohmann::json& f) { f["waveParam"][0]["spawnPointEntry"] = 4; },
         "'waveParam[0].spawnPointEntry': index 4 is outside MultiSpawnPoints"},
    };
    const TempDirectory scratch("waves");
    const std::filesystem::path assets = scratch.dir() / "assets";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh copy, so edits do not add up. The removal is also needed
        // because copy reports an error when a target file already exists.
        std::filesystem::remove_all(assets);
        std::filesystem::copy(TW_TEST_DATA "/waves", assets, std::filesystem::copy_options::recursive);
        const auto file = assets / "scenes" / "waves_ok.json";
        nlohmann::json scene;
        // The temporary stream closes at the end of the statement, so the file is free to be
        // rewritten below. The writing stream closes the same way, before the load reads the file.
        std::ifstream(file) >> scene;
        for (auto& object : scene["objects"])
            if (object["name"] == "Spawner") c.edit(object["behaviours"][0]["fields"]);
        std::ofstream(file) << scene.dump();
        SceneManager scenes(registry, assets);
        try {
            scenes.load("waves_ok");
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const SceneError& e) {
            EXPECT_NE(std::string(e.what()).find(where + c.error), std::string::npos) << e.what();
        }
    }
    // A fixed wave uses the minimum alone, so its maximum may be anything.
    SceneManager scenes(registry, TW_TEST_DATA "/waves");
    // The unedited file loads, which ties each refusal above to its edit.
    EXPECT_NO_THROW(scenes.load("waves_ok"));
}

TEST_F(SpawnerSceneTest, GoodWaveDataSpawnsAntsThatWalkThePath) {
    SceneManager scenes(registry, TW_TEST_DATA "/waves");
    scenes.load("waves_ok");
    EXPECT_FALSE(Log::contains("waves_ok: object"));
    engine.runFor(2.5);
    EXPECT_EQ(livingAnts(), 1);
    EXPECT_EQ(waveSpawner::WSInstance->enemiesAlive, 1);
    // One more second brings the second ant while the first is still alive, so the count rises
    // from 1 to 2.
    engine.runFor(1);
    EXPECT_EQ(livingAnts(), 2);
}

}  // namespace
}  // namespace tw::test
