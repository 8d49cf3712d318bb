#include "MenuTest.h"

#include "app/BehaviourTypes.h"
#include "app/GameStatics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

#include <unistd.h>

#include <fstream>

namespace fs = std::filesystem;
using namespace tw;

// ---- SaveFailingFiles ----

namespace {

bool isSaveFile(const std::string& path) {
    return path.ends_with("/Android_dependencies.ada") || path.ends_with("/AndroidDependencies.bin");
}

void writeJson(const fs::path& file, const nlohmann::json& value) { std::ofstream(file) << value.dump(1); }

}  // namespace

FileResult SaveFailingFiles::create(const std::string& path, Handle& handle) {
    if (isSaveFile(path)) {
        ++saveWrites;
        if (failSaves) return FileResult::fromErrno(ENOSPC);
    }
    return ForwardingFileSystem::create(path, handle);
}

// ---- MenuTest ----

std::vector<std::string> MenuTest::gameBuildList() {
    std::vector<std::string> names{"main_1"};
    for (const char* season : {"oct_21", "dec_21", "jan_22"})
        for (int n = 1; n <= 20; ++n) names.push_back(std::string(season) + "_" + std::to_string(n));
    names.push_back("gambit_1");
    for (int k = 1; k <= 6; ++k) names.push_back("tournament_" + std::to_string(k));
    return names;
}

void MenuTest::SetUp() {
    GameStatics::resetAll();
    Log::clear();
    Random::InitState(11);
    root = fs::temp_directory_path() / ("tartwall-menus-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "data");
    fs::create_directories(root / "assets" / "scenes");
    fs::create_directories(root / "assets" / "templates");

    const std::vector<std::string> names = gameBuildList();
    writeJson(root / "assets" / "build.json", {{"scenes", names}});
    for (const std::string& name : names)
        writeJson(root / "assets" / "scenes" / (name + ".json"), {{"objects", {{{"name", name}}}}});
    fs::copy_file(TW_ASSET_DIR "/scenes/main_1.json", root / "assets" / "scenes" / "main_1.json",
                  fs::copy_options::overwrite_existing);
    fs::copy_file(TW_TEST_DATA "/menus/scenes/gambit_1.json", root / "assets" / "scenes" / "gambit_1.json",
                  fs::copy_options::overwrite_existing);

    preferences = std::make_unique<Preferences>(files, (root / "data").string());
    Ssystem::attach(files, *preferences, (root / "data").string());
    registerAllTypes(registry);
    scenes = std::make_unique<SceneManager>(registry, root / "assets");
}

// A hook that failed is logged as an error by the engine and would otherwise
// go unnoticed. The save loader's own "Error" line for a missing file is part
// of a first run and does not count.
void MenuTest::TearDown() {
    scenes.reset();
    fs::remove_all(root);
    if (errorsExpected) return;
    for (const LogLine& line : Log::lines()) {
        if (line.text == "Error") continue;
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }
}

void MenuTest::writeSave() { ASSERT_TRUE(Ssystem::saveLocally()); }

void MenuTest::loadMenu() { loadScene("main_1"); }

std::string MenuTest::activeScene() const { return SceneManager::GetActiveScene().name; }

void MenuTest::runUntilSceneChange(int limit) {
    const std::string before = activeScene();
    for (int i = 0; i < limit && activeScene() == before; ++i) engine.frame(frame);
}

void MenuTest::editScene(const std::string& name, const std::function<void(nlohmann::json&)>& edit) {
    const fs::path file = root / "assets" / "scenes" / (name + ".json");
    nlohmann::json scene;
    std::ifstream(file) >> scene;
    edit(scene);
    writeJson(file, scene);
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

// Hidden objects are found too (GameObject::Find sees active objects only).
GameObject& MenuTest::object(std::string_view path) {
    const auto pathOf = [](const GameObject& o) {
        std::string p = o.name();
        for (const Transform* t = o.transform().parent(); t; t = t->parent()) p = t->gameObject().name() + "/" + p;
        return p;
    };
    for (GameObject* o : engine.objects())
        if (!o->isPrototype() && !o->isBeingDestroyed() && pathOf(*o) == path) return *o;
    throw std::logic_error("no object " + std::string(path));
}

std::string MenuTest::text(std::string_view path) { return object(path).GetComponent<Text>()->text; }

bool MenuTest::interactable(std::string_view path) { return object(path).GetComponent<Button>()->interactable; }

void MenuTest::tap(std::string_view path) {
    const Rect r = object(path).GetComponent<RectTransform>()->screenRect();
    Input::tap({r.x + r.width / 2, r.y + r.height / 2});
    engine.frame(frame);
}
