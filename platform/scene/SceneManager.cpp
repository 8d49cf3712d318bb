/*
 * Swaps whole scenes at frame end. Each request resolves a name or index through the build list
 * and reads the scene file at once, giving an operation that is either ready or already done with
 * an error. Ready ones wait in a single slot for LoadScene or in a queue for LoadSceneAsync, and
 * the engine's frame-end hook serves the slot first. The load method skips the waiting and swaps
 * directly. Every route ends in swapTo, which destroys the old roots before creating new objects.
 */
#include "platform/scene/SceneManager.h"

#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/system/Log.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneFile.h"

#include <algorithm>
#include <stdexcept>

namespace tw {
namespace {

// Managers nest like a stack: each remembers the one before and restores it when destroyed, so
// they must be destroyed in reverse order of creation.
SceneManager* currentManager = nullptr;

}  // namespace

// buildList_ and templates_ take their paths from assets_, so assets_ must stay declared before
// them. A bad build list throws before currentManager changes, leaving the earlier manager in
// place.
SceneManager::SceneManager(const BehaviourRegistry& registry, std::filesystem::path assets)
    : engine_(Engine::current()),
      registry_(registry),
      assets_(std::move(assets)),
      buildList_(BuildList::load(assets_ / "build.json")),
      templates_(registry, assets_ / "templates"),
      previous_(currentManager) {
    currentManager = this;
    engine_.setFrameEndHook([this] { frameEnd(); });
}

SceneManager::~SceneManager() {
    // The hook captures this, so it must not outlast the manager; the engine is touched only while
    // it is still the current one.
    if (Engine::currentOrNull() == &engine_) engine_.setFrameEndHook(nullptr);
    currentManager = previous_;
}

SceneManager& SceneManager::current() {
    if (!currentManager) throw std::logic_error("no SceneManager: make one after the Engine");
    return *currentManager;
}

SceneManager* SceneManager::currentOrNull() { return currentManager; }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return current().enqueue(current().request(name, -1));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return current().enqueue(current().request({}, buildIndex));
}

void SceneManager::LoadScene(int buildIndex) { current().replaceAtFrameEnd(current().request({}, buildIndex)); }

void SceneManager::LoadScene(std::string_view name) { current().replaceAtFrameEnd(current().request(name, -1)); }

std::shared_ptr<AsyncOperation> SceneManager::enqueue(std::shared_ptr<AsyncOperation> op) {
    if (!op->isDone()) queue_.push_back(op);
    return op;
}

void SceneManager::replaceAtFrameEnd(std::shared_ptr<AsyncOperation> op) {
    // There is one slot, so the last valid LoadScene in a frame wins; a failed request leaves an
    // earlier one standing.
    if (!op->isDone()) pendingSync_ = std::move(op);
}

Scene SceneManager::GetActiveScene() { return current().active_; }

int SceneManager::sceneCountInBuildSettings() { return current().buildList_.size(); }

void SceneManager::DontDestroyOnLoad(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    // A behaviour is not a GameObject, so it is mapped to its owner; null and other objects fall
    // through to the return.
    if (auto* b = dynamic_cast<Behaviour*>(object)) go = &b->gameObject();
    if (!go) return;
    go->transform().root().gameObject().setKeepOnLoad(true);
}

void SceneManager::load(const std::string& name) {
    auto op = request(name, -1);
    if (!op->error().empty()) throw SceneError(op->error());
    swapTo(*op);
}

std::shared_ptr<AsyncOperation> SceneManager::request(std::string_view name, int buildIndex) {
    // An index counts only without a name: request({}, 2) looks up position 2. With no name and a
    // negative index the lookup fails and the message quotes that index.
    const bool byIndex = name.empty() && buildIndex >= 0;
    const int index = byIndex ? buildIndex : buildList_.indexOf(name);
    const auto resolved = buildList_.nameAt(index);
    auto op = std::make_shared<AsyncOperation>(resolved.value_or(std::string(name)), index);
    if (!resolved) {
        op->error_ = byIndex || name.empty()
                         ? "no scene with build index " + std::to_string(buildIndex) + " in the build list (" +
                               std::to_string(buildList_.size()) + " scenes)"
                         : "scene '" + std::string(name) + "' is not in the build list";
    } else {
        prepare(*op);
    }
    if (!op->error_.empty()) {
        op->done_ = true;
        Log::error("Cannot load scene: " + op->error_);
    }
    return op;
}

void SceneManager::prepare(AsyncOperation& op) {
    try {
        const std::string relative = "scenes/" + op.sceneName_ + ".json";
        // The file is read and checked here, at request time, so the later progress frames only
        // pace the swap. Only SceneError becomes the operation's error; other exceptions reach the
        // caller.
        op.scene_ = std::make_unique<SceneFile>(SceneFile::read(assets_ / relative, registry_, templates_, relative));
    } catch (const SceneError& e) {
        op.error_ = e.what();
    }
}

void SceneManager::frameEnd() {
    if (pendingSync_) {
        // Moving the operation out empties the slot before the swap, so a LoadScene made by scene
        // code during it is kept for the next frame end. The async queue does not advance in this
        // frame.
        auto op = std::move(pendingSync_);
        swapTo(*op);
        return;
    }
    if (queue_.empty()) return;
    AsyncOperation& head = *queue_.front();
    // The count is capped, so a held operation stays at 4 of 4 and 0.9. While held at the head it
    // also blocks those queued behind it, but not LoadScene.
    head.framesLoaded_ = std::min(loadFrames, head.framesLoaded_ + 1);
    head.progress_ = static_cast<float>(0.9 * head.framesLoaded_ / loadFrames);
    if (head.framesLoaded_ < loadFrames || !head.allowSceneActivation) return;
    // This copy keeps the operation alive after pop_front, since the caller may have dropped its
    // own pointer.
    auto op = queue_.front();
    queue_.pop_front();
    swapTo(*op);
}

// Needs an operation whose scene_ is set, which holds for those without an error that have not
// been swapped in yet.
void SceneManager::swapTo(AsyncOperation& op) {
    // Roots are collected first so that destroying them cannot disturb the loop over the engine's
    // objects.
    std::vector<GameObject*> doomed;
    for (GameObject* go : engine_.objects())
        if (!go->transform().parent() && !go->isPrototype() && !go->keepOnLoad()) doomed.push_back(go);
    for (GameObject* go : doomed) Object::Destroy(go);
    // The old objects must be gone before active_ changes and new ones appear, so their OnDestroy
    // still sees the old scene as active.
    engine_.flushDestroyed();
    // Set before instantiating so that code run while the objects are created gets the new scene
    // from GetActiveScene.
    active_ = {op.sceneName_, op.buildIndex_};
    op.scene_->instantiate();
    // The file can be instantiated only once, so its data is released; done_ turns true only after
    // the new objects exist.
    op.scene_.reset();
    op.progress_ = 1;
    op.done_ = true;
}

}  // namespace tw
