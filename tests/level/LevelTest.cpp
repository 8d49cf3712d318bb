#include "LevelTest.h"

#include "app/BehaviourTypes.h"
#include "app/GameStatics.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "platform/Time.h"

#include <unistd.h>

#include <fstream>

namespace fs = std::filesystem;
using namespace tw;

// ---- CountingFiles ----

FileResult CountingFiles::create(const std::string& path, Handle& handle) {
    ++writes[path];
    if (failNext[path] > 0) {
        --failNext[path];
        return FileResult::fromErrno(ENOSPC);
    }
    return ForwardingFileSystem::create(path, handle);
}

// ---- LevelTest ----

void LevelTest::SetUp() {
    GameStatics::resetAll();
    Log::clear();
    Random::InitState(7);
    root = fs::temp_directory_path() / ("tartwall-level-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "data");
    fs::copy(TW_TEST_DATA "/level", root / "assets", fs::copy_options::recursive);
    preferences = std::make_unique<Preferences>(files, (root / "data").string());
    Ssystem::attach(files, *preferences, (root / "data").string());
    registerAllTypes(registry);
    scenes = std::make_unique<SceneManager>(registry, root / "assets");
}

void LevelTest::TearDown() {
    // A hook that failed (an empty reference, say) is logged as an error by
    // the engine and would otherwise go unnoticed.
    scenes.reset();
    fs::remove_all(root);
    if (errorsExpected) return;
    for (const LogLine& line : Log::lines()) {
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }
}

void LevelTest::editLevel(const std::function<void(nlohmann::json&)>& edit) {
    const fs::path file = root / "assets" / "scenes" / "level.json";
    nlohmann::json scene;
    std::ifstream(file) >> scene;
    edit(scene);
    std::ofstream(file) << scene.dump(2);
}

nlohmann::json& LevelTest::fieldsOf(nlohmann::json& scene, std::string_view object, std::string_view type) {
    for (auto& o : scene["objects"]) {
        if (o["name"] != object) continue;
        for (auto& b : o["behaviours"])
            if (b["type"] == type) return b["fields"];
    }
    throw std::logic_error("no behaviour " + std::string(type) + " on " + std::string(object));
}

void LevelTest::loadLevel() { scenes->load("level"); }

void LevelTest::startLevel() {
    loadLevel();
    engine.frame(frame);
}

Gmanager& LevelTest::gm() { return *object("Level").GetComponent<Gmanager>(); }
player_stats& LevelTest::player() { return *object("Player").GetComponent<player_stats>(); }
waveSpawner& LevelTest::spawner() { return *object("Spawner").GetComponent<waveSpawner>(); }

// Hidden panels are found too (GameObject::Find sees active objects only).
GameObject& LevelTest::object(std::string_view path) {
    const auto pathOf = [](const GameObject& o) {
        std::string p = o.name();
        for (const Transform* t = o.transform().parent(); t; t = t->parent()) p = t->gameObject().name() + "/" + p;
        return p;
    };
    for (GameObject* o : engine.objects())
        if (!o->isPrototype() && !o->isBeingDestroyed() && pathOf(*o) == path) return *o;
    throw std::logic_error("no object " + std::string(path));
}

std::string LevelTest::text(std::string_view path) { return object(path).GetComponent<Text>()->text; }

void LevelTest::setWaves(int waveIndex, int maxWave, int enemiesAlive) {
    spawner().waveIndex = waveIndex;
    spawner().maxWave = maxWave;
    spawner().enemiesAlive = enemiesAlive;
}

int LevelTest::writesOf(const char* loc) { return files.writes[*Ssystem::path(loc)]; }
