#include "tests/support/GameFixture.h"

#include "game/BehaviourTypes.h"
#include "game/GameStatics.h"
#include "core/Ssystem.h"
#include "platform/time/Random.h"

#include <unistd.h>

#include <fstream>

namespace tw {

namespace fs = std::filesystem;

void GameFixture::SetUp() {
    GameStatics::resetAll();
    Log::clear();
    Random::InitState(seed_);
    root = fs::temp_directory_path() / ("tartwall-" + suite_ + "-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "data");
    fillAssets(root / "assets");
    preferences = std::make_unique<Preferences>(files, (root / "data").string());
    Ssystem::attach(files, *preferences, (root / "data").string());
    registerAllTypes(registry);
    scenes = std::make_unique<SceneManager>(registry, root / "assets");
}

void GameFixture::TearDown() {
    scenes.reset();
    fs::remove_all(root);
    if (errorsExpected) return;
    for (const LogLine& line : Log::lines()) {
        if (!tolerated(line)) {
            EXPECT_NE(line.level, LogLevel::Error) << line.text;
        }
    }
}

void GameFixture::editScene(const std::string& name, const std::function<void(nlohmann::json&)>& edit) {
    const fs::path file = root / "assets" / "scenes" / (name + ".json");
    nlohmann::json scene;
    std::ifstream(file) >> scene;
    edit(scene);
    std::ofstream(file) << scene.dump(1);
}

void GameFixture::tap(std::string_view path) {
    SceneLookup::press(path);
    engine.frame(frame);
}

}  // namespace tw
