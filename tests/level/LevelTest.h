#pragma once
// The fixture of the level tests: the game fixture with a copy of
// tests/data/level (build list, scenes, templates) as its assets, and helpers
// to load the level scene, advance time and read its parts.

#include "core/Ssystem.h"
#include "core/player_stats.h"
#include "level/Gmanager.h"
#include "platform/object/GameObject.h"
#include "tests/support/GameFixture.h"
#include "towers/buildManager.h"
#include "towers/nodes.h"
#include "towers/turrete.h"
#include "waves/waveSpawner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

class LevelTest : public tw::GameFixture {
protected:
    LevelTest() : GameFixture("level", 7) {}
    void fillAssets(const std::filesystem::path& assets) override;

    // Changes the level scene file before it is loaded.
    void editLevel(const std::function<void(nlohmann::json& scene)>& edit) { editScene("level", edit); }
    // The "fields" object of the behaviour `type` on the root object `object`.
    static nlohmann::json& fieldsOf(nlohmann::json& scene, std::string_view object, std::string_view type);
    // Loads the level scene (creation hooks run); startLevel also runs its first frame.
    void loadLevel();
    void startLevel();
    void runFor(double seconds) { engine.runFor(seconds, frame); }

    tw::Gmanager& gm();
    tw::player_stats& player();
    tw::waveSpawner& spawner();
    bool shown(std::string_view path) { return object(path).activeSelf(); }

    // Level state where the next CheckLives decides nothing by itself.
    void setWaves(int waveIndex, int maxWave, int enemiesAlive);
    int writesOf(const char* loc);
    std::string marker() const { return preferences->getString(tw::Ssystem::markerKey, "(none)"); }
};
