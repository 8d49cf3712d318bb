/*
 * Builds the world of a test in dependency order, from the scratch directory through the save
 * system to the scene manager, and lets the test edit scene files before loading them and tap
 * widgets afterwards.
 */
#include "tests/support/GameFixture.h"

#include "game/BehaviourTypes.h"
#include "core/Ssystem.h"
#include "platform/time/Random.h"

#include <fstream>

namespace tw {

namespace fs = std::filesystem;

void GameFixture::SetUp() {
    Random::InitState(seed_);
    scratch = std::make_unique<TempDirectory>(suite_);
    root = scratch->dir();
    fs::create_directories(root / "data");
    fillAssets(root / "assets");
    preferences = std::make_unique<Preferences>(files, (root / "data").string());
    Ssystem::attach(files, *preferences, (root / "data").string());
    registerAllTypes(registry);
    scenes = std::make_unique<SceneManager>(registry, root / "assets");
}

void GameFixture::TearDown() {
    // The scene manager goes before the base looks at the log, so errors logged while it is
    // destroyed still fail the test.
    scenes.reset();
    GameTest::TearDown();
}

void GameFixture::editScene(const std::string& name, const std::function<void(nlohmann::json&)>& edit) {
    const fs::path file = root / "assets" / "scenes" / (name + ".json");
    nlohmann::json scene;
    // The temporary stream closes with this statement, before the same file is opened again for
    // writing.
    std::ifstream(file) >> scene;
    edit(scene);
    std::ofstream(file) << scene.dump(1);
}

void GameFixture::tap(std::string_view path) {
    SceneLookup::press(path);
    engine.frame(frame);
}

}  // namespace tw
