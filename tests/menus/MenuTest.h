#pragma once
// The fixture of the menu tests: the game fixture with assets holding the game's
// build list with the real main menu scene, the gambit fixture scene and a
// one-object stand-in scene for every other level, so loads by index or name
// can be followed to the scene they reach.

#include "core/Ssystem.h"
#include "core/player_stats.h"
#include "menus/levelSelector.h"
#include "platform/ui/Button.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class MenuTest : public tw::GameFixture {
public:
    // The game's build list: the menu, three seasons of 20 levels, the gambit,
    // the six tournaments and the tutorial.
    static std::vector<std::string> gameBuildList();

protected:
    MenuTest() : GameFixture("menus", 11) {}
    void fillAssets(const std::filesystem::path& assets) override;

    // ---- scenes ----
    void loadScene(const std::string& name) { scenes->load(name); }
    // Writes both save files from the current player state (no first run).
    void writeSave();
    void loadMenu();
    std::string activeScene() const;
    void runFrames(int count) { engine.runFrames(count, frame); }
    // Runs frames until the active scene changes (at most `limit` frames).
    void runUntilSceneChange(int limit = 200);

    // ---- objects built in code ----
    // Objects made inside `build` are created in one batch (as a scene's are).
    void batch(const std::function<void()>& build);
    std::vector<tw::Ref<tw::Button>> makeButtons(int count, std::string_view prefix);

    // ---- widgets of the loaded scene ----
    bool shown(std::string_view path) { return object(path).activeInHierarchy(); }
    bool interactable(std::string_view path);
};
