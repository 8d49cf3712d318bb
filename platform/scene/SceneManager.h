#pragma once
// Loads scenes of the build list (assets/build.json) from assets/scenes/.
// One SceneManager serves the current engine; make it after the Engine:
//
//     tw::Engine engine;
//     tw::SceneManager scenes(registry, assetsDir);   // reads assetsDir/build.json
//     scenes.load("main_1");                          // now, between frames
//
// Game code uses the static facade:
//   LoadSceneAsync(name | index)  progress over the next frames, held at 0.9
//                                 until allowSceneActivation; the scene is
//                                 swapped at the end of a frame (engine step 8).
//                                 Requests are served one after the other.
//   LoadScene(index | name)       the scene is swapped at the end of the
//                                 current frame (of the next one when called
//                                 between frames), before any pending async load.
//   GetActiveScene()              name and build index of the active scene.
//   DontDestroyOnLoad(object)     the object's root survives every later load.
// Swapping a scene destroys every root object that is not kept (OnDisable,
// OnDestroy run at once), then creates the new scene's objects in one batch:
// Awake for all, then OnEnable, then Start on the next frame. An unknown scene
// or a file that does not load is logged as an error and changes nothing.

#include "platform/scene/AsyncOperation.h"
#include "platform/scene/BuildList.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateLibrary.h"

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace tw {

class BehaviourRegistry;
class Engine;
class Object;

class SceneManager {
public:
    // Frames a load takes to reach 0.9 (0.225, 0.45, 0.675, 0.9).
    static constexpr int loadFrames = 4;

    // Throws SceneError when assets/build.json is missing or bad.
    SceneManager(const BehaviourRegistry& registry, std::filesystem::path assets);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    static SceneManager& current();
    static SceneManager* currentOrNull();

    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static void LoadScene(int buildIndex);
    static void LoadScene(std::string_view name);
    static Scene GetActiveScene();
    static int sceneCountInBuildSettings();
    // Marks the root of the object (a game object or a behaviour's object).
    static void DontDestroyOnLoad(Object* object);

    // Replaces the scene right now; throws SceneError when it cannot.
    void load(const std::string& name);

    Scene activeScene() const { return active_; }
    const BuildList& buildList() const { return buildList_; }
    TemplateLibrary& templates() { return templates_; }
    const std::filesystem::path& assets() const { return assets_; }

private:
    // An operation for the scene (by name, or by index when the name is
    // empty) with its file read; done with an error when it cannot load.
    std::shared_ptr<AsyncOperation> request(std::string_view name, int buildIndex);
    void prepare(AsyncOperation& op);
    std::shared_ptr<AsyncOperation> enqueue(std::shared_ptr<AsyncOperation> op);
    void replaceAtFrameEnd(std::shared_ptr<AsyncOperation> op);
    void frameEnd();
    void swapTo(AsyncOperation& op);

    Engine& engine_;
    const BehaviourRegistry& registry_;
    std::filesystem::path assets_;
    BuildList buildList_;
    TemplateLibrary templates_;
    Scene active_;
    std::deque<std::shared_ptr<AsyncOperation>> queue_;
    std::shared_ptr<AsyncOperation> pendingSync_;
    SceneManager* previous_ = nullptr;
};

}  // namespace tw
