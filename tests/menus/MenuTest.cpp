/*
 * Builds the asset folder that the menu tests load from and drives the engine through it. The
 * build list supplies the scene names, each name gets a placeholder scene, and the real menu and
 * the gambit fixture then replace two of them. A test usually sets the player state, saves it,
 * loads the menu and runs frames, in that order, because the menu restores its state from the
 * save.
 */
#include "MenuTest.h"
#include "core/Seasons.h"


#include <fstream>

namespace fs = std::filesystem;
using namespace tw;

namespace {

void writeJson(const fs::path& file, const nlohmann::json& value) { std::ofstream(file) << value.dump(1); }

}  // namespace

std::vector<std::string> MenuTest::gameBuildList() {
    std::vector<std::string> names{"main_1"};
    for (const Season& season : seasons)
        if (season.hasLevels)
            for (int n = 1; n <= levelsPerSeason; ++n) names.push_back(std::string(season.key) + "_" + std::to_string(n));
    names.push_back("gambit_1");
    for (int k = 1; k <= tournamentLevels; ++k) names.push_back("tournament_" + std::to_string(k));
    names.push_back("tutorial_1");
    return names;
}

void MenuTest::fillAssets(const fs::path& assets) {
    fs::create_directories(assets / "scenes");
    fs::create_directories(assets / "templates");
    const std::vector<std::string> names = gameBuildList();
    writeJson(assets / "build.json", {{"scenes", names}});
    for (const std::string& name : names)
        writeJson(assets / "scenes" / (name + ".json"), {{"objects", {{{"name", name}}}}});
    // These copies must follow the loop, which has already written placeholders under both names.
    fs::copy_file(TW_ASSET_DIR "/scenes/main_1.json", assets / "scenes" / "main_1.json",
                  fs::copy_options::overwrite_existing);
    fs::copy_file(TW_TEST_DATA "/menus/scenes/gambit_1.json", assets / "scenes" / "gambit_1.json",
                  fs::copy_options::overwrite_existing);
}

// A failed assertion leaves only this helper, so the calling test is marked as failed but runs on.
void MenuTest::writeSave() { ASSERT_TRUE(Ssystem::saveLocally()); }

void MenuTest::loadMenu() { loadScene("main_1"); }

std::string MenuTest::activeScene() const { return SceneManager::GetActiveScene().name; }

void MenuTest::runUntilSceneChange(int limit) {
    const std::string before = activeScene();
    // Reaching the limit is not reported here, so callers check the active scene afterwards.
    for (int i = 0; i < limit && activeScene() == before; ++i) engine.frame(frame);
}

void MenuTest::batch(const std::function<void()>& build) {
    engine.beginBatch();
    build();
    engine.endBatch();
}

std::vector<Ref<Button>> MenuTest::makeButtons(int count, std::string_view prefix) {
    std::vector<Ref<Button>> buttons;
    for (int i = 1; i <= count; ++i)
        buttons.emplace_back(GameObject::Create(std::string(prefix) + std::to_string(i))->AddComponent<Button>());
    return buttons;
}

bool MenuTest::interactable(std::string_view path) { return object(path).GetComponent<Button>()->interactable; }

