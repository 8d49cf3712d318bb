#pragma once
// One run of the program on a data directory, in this process: the state a
// program start has (player state and level statics at their defaults), the
// save files and preferences of `data`, the real assets and behaviour types;
// start() then loads the first scene. Destroying it is quitting. Tests press
// the UI where it is drawn and step frames of the headless program's length.

#include "platform/object/BehaviourRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/system/Preferences.h"
#include "platform/scene/SceneManager.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace tw {

class GameObject;

class GameRun {
public:
    static constexpr float frameSeconds = 1.0f / 60.0f;

    explicit GameRun(const std::filesystem::path& data);
    ~GameRun();

    void start(const std::string& firstScene);

    void frames(int count);
    // Steps frames until the level on screen is won or lost (true), or
    // `maxFrames` have passed (false).
    bool playUntilDecided(int maxFrames);
    // Steps frames until the active scene is `scene` (true) or `maxFrames` passed.
    bool waitForScene(std::string_view scene, int maxFrames = 600);

    // An object by its path from a root, hidden ones included; throws when absent.
    static GameObject& find(std::string_view path);
    static bool shown(std::string_view path);
    static bool interactable(std::string_view path);
    // Presses the UI element where it is drawn, then steps a frame.
    void tap(std::string_view path);

private:
    std::unique_ptr<Preferences> preferences_;  // outlives the engine and its objects
    Engine engine_;
    BehaviourRegistry registry_;
    std::unique_ptr<SceneManager> scenes_;
};

}  // namespace tw
