/*
 * Reads and changes the application state of the current engine; nothing is stored here, so
 * another current engine means other values. Pause and focus changes are also sent to behaviours,
 * while the remaining settings are only kept for whoever asks.
 */
#include "platform/system/Application.h"

#include "platform/system/ApplicationState.h"
#include "platform/object/BehaviourType.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/system/Log.h"

#include <algorithm>

namespace tw {

namespace {

ApplicationState& state() { return Engine::current().application(); }

// The pick function serves twice: its result tells whether a behaviour type has the handler, and
// is then the handler to call.
template <class Pick>
void dispatch(Pick pick, bool value) {
    // Targets are gathered before the first call because a handler may create or destroy objects
    // while the lists are being walked. The second loop checks again for behaviours an earlier
    // handler has destroyed.
    std::vector<Behaviour*> targets;
    for (GameObject* go : Engine::current().objects()) {
        if (go->isPrototype() || !go->activeInHierarchy() || go->isBeingDestroyed()) continue;
        for (const auto& b : go->behaviours())
            if (pick(b->behaviourType()) && b->enabled()) targets.push_back(b.get());
    }
    for (Behaviour* b : targets)
        if (!b->isBeingDestroyed()) pick(b->behaviourType())(*b, value);
}

}  // namespace

void Application::Quit() { state().quitRequested = true; }
bool Application::isQuitRequested() { return state().quitRequested; }

void Application::setPaused(bool paused) {
    if (state().paused == paused) return;
    // Stored before dispatching, so a handler that asks isPaused sees the new value.
    state().paused = paused;
    dispatch([](const BehaviourType& t) { return t.applicationPause; }, paused);
}

bool Application::isPaused() { return state().paused; }

void Application::setFocused(bool focused) {
    if (state().focused == focused) return;
    state().focused = focused;
    dispatch([](const BehaviourType& t) { return t.applicationFocus; }, focused);
}

bool Application::isFocused() { return state().focused; }

const std::filesystem::path& Application::persistentDataPath() { return state().persistentDataPath; }
void Application::setPersistentDataPath(std::filesystem::path path) { state().persistentDataPath = std::move(path); }

int Application::qualityLevel() { return state().qualityLevel; }

void Application::SetQualityLevel(int index) {
    const int last = static_cast<int>(state().qualityNames.size()) - 1;
    // With four names, 7 becomes 3 and -1 becomes 0. The inner max keeps the upper bound at 0 for
    // an empty list, as std::clamp needs its bounds in order.
    const int clamped = std::clamp(index, 0, std::max(0, last));
    if (clamped != index) Log::warning("quality level " + std::to_string(index) + " does not exist; using " + std::to_string(clamped));
    state().qualityLevel = clamped;
}

const std::vector<std::string>& Application::qualityNames() { return state().qualityNames; }

void Application::setQualityNames(std::vector<std::string> names) {
    if (names.empty()) return;
    state().qualityNames = std::move(names);
    // Fits the old level to the new list: level 2 with two names becomes 1, with a warning.
    SetQualityLevel(state().qualityLevel);
}

int Application::sleepTimeout() { return state().sleepTimeout; }
void Application::setSleepTimeout(int timeout) { state().sleepTimeout = timeout; }

}  // namespace tw
