/*
 * Starts a run from reset statics and drives it one fixed engine step at a time. The constructor
 * points the application, preferences and save system at one data directory, then builds the scene
 * manager; start() must follow before a scene is stepped or searched. Lookups and presses go
 * through SceneLookup to the scene then loaded.
 */
#include "GameRun.h"

#include "game/BehaviourTypes.h"
#include "game/GameStatics.h"
#include "core/Ssystem.h"
#include "level/Gmanager.h"
#include "menus/SettingsStore.h"
#include "platform/system/Application.h"
#include "platform/ui/Button.h"
#include "platform/system/FileSystem.h"
#include "platform/object/GameObject.h"
#include "tests/support/SceneLookup.h"

namespace tw {

// Statics outlive a GameRun, so they are reset first; a test sets its player_stats values after
// construction. preferences_ has to exist before attach() receives it.
GameRun::GameRun(const std::filesystem::path& data) {
    GameStatics::resetAll();
    std::filesystem::create_directories(data);
    Application::setPersistentDataPath(data);
    preferences_ = std::make_unique<Preferences>(FileSystem::posix(), data.string());
    Ssystem::attach(FileSystem::posix(), *preferences_, data.string());
    SettingsStore::applyAtProgramStart();
    registerAllTypes(registry_);
    scenes_ = std::make_unique<SceneManager>(registry_, TW_ASSET_DIR);
}

void GameRun::start(const std::string& firstScene) { scenes_->load(firstScene); }

GameRun::~GameRun() = default;

void GameRun::frames(int count) {
    for (int i = 0; i < count; ++i) engine_.frame(frameSeconds);
}

bool GameRun::playUntilDecided(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        engine_.frame(frameSeconds);
        if (Gmanager::GMInstance && Gmanager::gameEnded) return true;
    }
    return false;
}

bool GameRun::waitForScene(std::string_view scene, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (SceneManager::GetActiveScene().name == scene) return true;
        engine_.frame(frameSeconds);
    }
    // Catches a scene reached by the last step: with maxFrames 1 the loop checks, steps once and
    // leaves that frame's result to this line.
    return SceneManager::GetActiveScene().name == scene;
}

GameObject& GameRun::find(std::string_view path) { return SceneLookup::find(path); }

bool GameRun::shown(std::string_view path) { return find(path).activeInHierarchy(); }

bool GameRun::interactable(std::string_view path) {
    // An object without a Button counts as not interactable.
    const Button* button = find(path).GetComponent<Button>();
    return button && button->interactable;
}

void GameRun::tap(std::string_view path) {
    SceneLookup::press(path);
    frames(1);
}

}  // namespace tw
