#pragma once
// The fixture of the menu tests: a fresh engine and player state, a data
// directory for the save files, and an assets directory holding the game's
// build list with the real main menu scene, the gambit fixture scene and a
// one-object stand-in scene for every other level, so loads by index or name
// can be followed to the scene they reach.

#include "core/Ssystem.h"
#include "core/player_stats.h"
#include "menus/levelSelector.h"
#include "platform/BehaviourRegistry.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/FileSystem.h"
#include "platform/GameObject.h"
#include "platform/Preferences.h"
#include "platform/Ref.h"
#include "platform/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

// The real file system; creating a save file fails while `failSaves` is set.
class SaveFailingFiles : public tw::FileSystem {
public:
    bool failSaves = false;
    int saveWrites = 0;  // save files created (or attempted)

    tw::FileResult create(const std::string& path, Handle& handle) override;
    tw::FileResult write(Handle handle, std::span<const std::uint8_t> bytes) override;
    tw::FileResult sync(Handle handle) override;
    tw::FileResult close(Handle handle) override;
    tw::FileResult syncDirectory(const std::string& directory) override;
    tw::FileResult rename(const std::string& from, const std::string& to) override;
    tw::FileResult remove(const std::string& path) override;
    tw::FileResult read(const std::string& path, Bytes& bytes, std::size_t maxBytes) override;
};

class MenuTest : public ::testing::Test {
public:
    static constexpr float frame = 0.02f;

    // The game's build list: the menu, three seasons of 20 levels, the gambit
    // and the six tournaments.
    static std::vector<std::string> gameBuildList();

protected:
    bool errorsExpected = false;  // the test provokes logged errors
    void SetUp() override;
    void TearDown() override;

    // ---- scenes ----
    void loadScene(const std::string& name) { scenes->load(name); }
    // Writes both save files from the current player state (no first run).
    void writeSave();
    void loadMenu();
    std::string activeScene() const;
    void runFrames(int count) { engine.runFrames(count, frame); }
    // Runs frames until the active scene changes (at most `limit` frames).
    void runUntilSceneChange(int limit = 200);
    void editScene(const std::string& name, const std::function<void(nlohmann::json&)>& edit);

    // ---- objects built in code ----
    // Objects made inside `build` are created in one batch (as a scene's are).
    void batch(const std::function<void()>& build);
    std::vector<tw::Ref<tw::Button>> makeButtons(int count, std::string_view prefix);

    // ---- widgets of the loaded scene ----
    tw::GameObject& object(std::string_view path);
    bool shown(std::string_view path) { return object(path).activeInHierarchy(); }
    std::string text(std::string_view path);
    bool interactable(std::string_view path);
    // Presses and releases the pointer at the widget's centre, then runs a frame.
    void tap(std::string_view path);

    std::filesystem::path root;
    SaveFailingFiles files;
    std::unique_ptr<tw::Preferences> preferences;
    tw::Engine engine;
    tw::BehaviourRegistry registry;
    std::unique_ptr<tw::SceneManager> scenes;
};
