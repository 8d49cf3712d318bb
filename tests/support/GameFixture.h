#pragma once
// The fixture of tests that run real scenes of the game: a fresh program state
// (the game's statics, the log, the random seed), a scratch directory with data/ for the save files and preferences and assets/
// for the scenes the test puts there, the save system attached to it through
// a file system that fails on request, every behaviour type and a scene
// manager over those assets. Every logged error fails the test unless the
// test expects errors (GameTest).

#include "platform/object/BehaviourRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/system/Log.h"
#include "platform/system/Preferences.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/FaultyFiles.h"
#include "tests/support/GameTest.h"
#include "tests/support/SceneLookup.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace tw {

class GameFixture : public GameTest {
public:
    static constexpr float frame = 0.02f;  // real seconds per frame

protected:
    // `suite` names the scratch directory; `seed` starts the random draws.
    GameFixture(std::string suite, unsigned seed) : suite_(std::move(suite)), seed_(seed) {}

    void SetUp() override;
    void TearDown() override;
    // Puts the scenes (and build list, templates) the test loads into `assets`.
    virtual void fillAssets(const std::filesystem::path& assets) = 0;

    // Changes a scene file of the assets before it is loaded.
    void editScene(const std::string& name, const std::function<void(nlohmann::json&)>& edit);
    GameObject& object(std::string_view path) { return SceneLookup::find(path); }
    std::string text(std::string_view path) { return SceneLookup::text(path); }
    // Presses and releases the pointer on the widget, then runs a frame.
    void tap(std::string_view path);

    std::unique_ptr<TempDirectory> scratch;  // removed last, after the engine and the save system
    std::filesystem::path root;
    FaultyFiles files;
    std::unique_ptr<Preferences> preferences;
    Engine engine;
    BehaviourRegistry registry;
    std::unique_ptr<SceneManager> scenes;

private:
    std::string suite_;
    unsigned seed_;
};

}  // namespace tw
