// A level is won once every wave of the spawner its manager waits on has
// marched. A scene whose spawner would run without a single wave could never
// end: it is a load error naming the spawner. Spawners that stay idle (off at
// the start, or waited on by no manager) are legal, as test scenes use them.
#include "game/BehaviourTypes.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/TemplateLibrary.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tw::test {
namespace {

// A level manager waiting on "Spawner", which has one wave; a difficulty
// switch may hand the manager "Spawner" or "Hard" instead.
constexpr const char* sceneText = R"({"objects": [
  {"name": "Level", "behaviours": [{"type": "Gmanager", "fields": {"waveS": "Spawner"}}]},
  {"name": "Start"},
  {"name": "Spawner", "behaviours": [{"type": "waveSpawner", "fields": {
     "GM": "Level", "DefaultSpawnPoint": "Start",
     "waveParam": [{"enemyTemplate": ["walker"], "enemyCountMin": 2, "enemySRateMin": 1}]}}]},
  {"name": "Group", "children": [
    {"name": "Hard", "behaviours": [{"type": "waveSpawner", "enabled": false, "fields": {
       "GM": "Level", "DefaultSpawnPoint": "Start",
       "waveParam": [{"enemyTemplate": ["walker"], "enemyCountMin": 5, "enemySRateMin": 1}]}}]}]}
]})";

class EndlessLevelTest : public ::testing::Test {
protected:
    EndlessLevelTest() : templates(registry, TW_TEST_DATA "/waves/templates") { registerAllTypes(registry); }

    // The load error of the scene after `edit`, or "(loaded)".
    std::string loadError(const std::function<void(nlohmann::json& objects)>& edit) {
        nlohmann::json scene = nlohmann::json::parse(sceneText);
        edit(scene["objects"]);
        try {
            SceneFile::parse(scene, "hostile.json", registry, templates);
        } catch (const SceneError& e) {
            return e.what();
        }
        return "(loaded)";
    }

    Engine engine;
    BehaviourRegistry registry;
    TemplateLibrary templates;
};

nlohmann::json& fieldsOf(nlohmann::json& objects, int object) { return objects[object]["behaviours"][0]["fields"]; }
nlohmann::json& hardSpawner(nlohmann::json& objects) { return objects[3]["children"][0]["behaviours"][0]; }

void addSwitch(nlohmann::json& objects) {
    objects.push_back(nlohmann::json::parse(R"({"name": "Difficulty", "behaviours": [{"type": "inf_Manager",
        "fields": {"winsBeforeDif": 2, "GM1": "Level", "WS1": "Spawner", "WS2": "Group/Hard"}}]})"));
}

TEST_F(EndlessLevelTest, ASpawnerThatWouldRunWithoutWavesIsALoadErrorNamingIt) {
    const std::string noWaves = "field 'waveParam': no waves, but the level manager on 'Level' waits for this "
                                "spawner's waves to end the level: the level could never end";
    const auto emptyWaves = [](nlohmann::json& objects) { fieldsOf(objects, 2)["waveParam"] = nlohmann::json::array(); };
    const struct {
        const char* what;
        std::function<void(nlohmann::json&)> edit;
        std::string error;  // empty: the scene loads
    } cases[] = {
        {"a spawner with waves", [](nlohmann::json&) {}, ""},
        {"the waited-on spawner has no waves", emptyWaves,
         "hostile.json: object 'Spawner': behaviour 'waveSpawner': " + noWaves},
        {"no waveParam at all", [](nlohmann::json& objects) { fieldsOf(objects, 2).erase("waveParam"); },
         "hostile.json: object 'Spawner': behaviour 'waveSpawner': " + noWaves},
        {"an idle spawner: switched off",
         [&](nlohmann::json& objects) {
             emptyWaves(objects);
             objects[2]["behaviours"][0]["enabled"] = false;
         },
         ""},
        {"an idle spawner: its object inactive",
         [&](nlohmann::json& objects) {
             emptyWaves(objects);
             objects[2]["active"] = false;
         },
         ""},
        {"an idle spawner: no manager waits on it",
         [&](nlohmann::json& objects) {
             emptyWaves(objects);
             fieldsOf(objects, 0).erase("waveS");
         },
         ""},
        {"a switched-off spawner without waves that a difficulty switch may choose",
         [](nlohmann::json& objects) {
             hardSpawner(objects)["fields"]["waveParam"] = nlohmann::json::array();
             addSwitch(objects);
         },
         "hostile.json: object 'Group/Hard': behaviour 'waveSpawner': " + noWaves},
        {"a difficulty switch whose manager waits on no spawner",
         [&](nlohmann::json& objects) {
             emptyWaves(objects);
             hardSpawner(objects)["fields"]["waveParam"] = nlohmann::json::array();
             fieldsOf(objects, 0).erase("waveS");
             addSwitch(objects);
         },
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(loadError(c.edit), c.error.empty() ? "(loaded)" : c.error);
    }
}

}  // namespace
}  // namespace tw::test
