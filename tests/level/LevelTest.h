#pragma once
// The fixture of the level tests: a fresh engine and player state, a copy of
// tests/data/level (build list, scenes, templates) in a temporary directory
// that also serves as the data directory of the save files, and helpers to
// load the level scene, advance time and read its widgets.

#include "core/Ssystem.h"
#include "core/player_stats.h"
#include "level/Gmanager.h"
#include "platform/BehaviourRegistry.h"
#include "platform/Engine.h"
#include "platform/ForwardingFileSystem.h"
#include "platform/GameObject.h"
#include "platform/Preferences.h"
#include "platform/SceneManager.h"
#include "towers/buildManager.h"
#include "towers/nodes.h"
#include "towers/turrete.h"
#include "waves/waveSpawner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// The real file system, counting the files created (written) per path and
// failing the next creates of a path on request.
class CountingFiles : public tw::ForwardingFileSystem {
public:
    std::map<std::string, int> writes;
    std::map<std::string, int> failNext;

    tw::FileResult create(const std::string& path, Handle& handle) override;
};

class LevelTest : public ::testing::Test {
public:
    static constexpr float frame = 0.02f;  // real seconds per frame

protected:
    bool errorsExpected = false;  // the test provokes logged errors
    void SetUp() override;
    void TearDown() override;

    // Changes the level scene file before it is loaded.
    void editLevel(const std::function<void(nlohmann::json& scene)>& edit);
    // The "fields" object of the behaviour `type` on the root object `object`.
    static nlohmann::json& fieldsOf(nlohmann::json& scene, std::string_view object, std::string_view type);
    // Loads the level scene (creation hooks run); startLevel also runs its first frame.
    void loadLevel();
    void startLevel();
    void runFor(double seconds) { engine.runFor(seconds, frame); }

    tw::Gmanager& gm();
    tw::player_stats& player();
    tw::waveSpawner& spawner();
    tw::GameObject& object(std::string_view path);
    bool shown(std::string_view path) { return object(path).activeSelf(); }
    std::string text(std::string_view path);

    // Level state where the next CheckLives decides nothing by itself.
    void setWaves(int waveIndex, int maxWave, int enemiesAlive);
    int writesOf(const char* loc);
    std::string marker() const { return preferences->getString(tw::Ssystem::markerKey, "(none)"); }

    std::filesystem::path root;
    CountingFiles files;
    std::unique_ptr<tw::Preferences> preferences;
    tw::Engine engine;
    tw::BehaviourRegistry registry;
    std::unique_ptr<tw::SceneManager> scenes;
};
