/*
 * A pointer release over the object starts a coroutine that begins the scene load and waits while
 * LoadingBar::follow tracks it.
 */
#include "menus/buttonMMQ_lvlLoader.h"

#include "level/LoadingBar.h"
#include "platform/scene/SceneManager.h"

namespace tw {

void buttonMMQ_lvlLoader::OnPointerUp(const PointerEvent& event) {
    if (event.isOver(gameObject())) StartCoroutine(mainMenuloader());
}

Routine buttonMMQ_lvlLoader::mainMenuloader() {
    co_await LoadingBar::follow(SceneManager::LoadSceneAsync(nameOfLevelToLoad), LoadingUI, progressBar, refreshRate);
}

}  // namespace tw
