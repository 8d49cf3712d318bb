#include "GameRun.h"

#include "app/BehaviourTypes.h"
#include "app/GameStatics.h"
#include "core/Ssystem.h"
#include "level/Gmanager.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/FileSystem.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"

#include <stdexcept>

namespace tw {

GameRun::GameRun(const std::filesystem::path& data) {
    GameStatics::resetAll();
    std::filesystem::create_directories(data);
    Application::setPersistentDataPath(data);
    preferences_ = std::make_unique<Preferences>(FileSystem::posix(), data.string());
    Ssystem::attach(FileSystem::posix(), *preferences_, data.string());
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
    return SceneManager::GetActiveScene().name == scene;
}

GameObject& GameRun::find(std::string_view path) {
    const std::size_t slash = path.find('/');
    GameObject* root = nullptr;
    for (GameObject* o : Engine::current().objects()) {
        if (o->isPrototype() || o->isBeingDestroyed() || o->transform().parent()) continue;
        if (o->name() == path.substr(0, slash)) {
            root = o;
            break;
        }
    }
    Transform* t = !root                           ? nullptr
                   : slash == std::string_view::npos ? &root->transform()
                                                     : root->transform().Find(path.substr(slash + 1));
    if (!t) throw std::runtime_error("no object " + std::string(path));
    return t->gameObject();
}

bool GameRun::shown(std::string_view path) { return find(path).activeInHierarchy(); }

bool GameRun::interactable(std::string_view path) {
    const Button* button = find(path).GetComponent<Button>();
    return button && button->interactable;
}

void GameRun::tap(std::string_view path) {
    Input::tap(find(path).GetComponent<RectTransform>()->screenRect().center());
    frames(1);
}

}  // namespace tw
