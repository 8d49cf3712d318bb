/*
 * Two subscriptions store the fetched values and raise answered_, the poll in Update delivers
 * them, and the gate coroutine begun in Start turns them into a notice. Awake has to run before
 * the gate waits, because it subscribes and starts the fetch that the gate waits for. The static
 * checkedd is shared by every instance, so once one gate has finished, the gates of later menu
 * loads stop early until resetToDefaults clears it.
 */
#include "services/remoteconfig/statChecker.h"

#include "services/remoteconfig/RemoteConfig.h"
#include "platform/ui/Hud.h"
#include "platform/scene/SceneManager.h"
#include "platform/system/Application.h"
#include "platform/system/Log.h"
#include "platform/time/Time.h"

#include <exception>

namespace tw {

void statChecker::resetToDefaults() {
    currentV = "7412354uz";
    checkedd = false;
}

// An error while subscribing or starting the fetch leaves the defaults.
void statChecker::Awake() {
    try {
        RemoteConfig& config = RemoteConfig::current();
        const Ref<statChecker> self(this);
        versionSubscription_ = config.subscribe([self] {
            if (self) self->getV();
        });
        activeSubscription_ = config.subscribe([self] {
            if (self) self->getA();
        });
        config.fetch();
    } catch (const std::exception& e) {
        Log::warning(std::string("remote configuration: ") + e.what());
    }
}

void statChecker::Start() { StartCoroutine(gate()); }

// Answers are delivered on the main loop, once per frame.
void statChecker::Update() { RemoteConfig::current().poll(); }

void statChecker::OnDestroy() { unsubscribe(); }

statChecker::~statChecker() { unsubscribe(); }

void statChecker::unsubscribe() {
    // Zero means not subscribed. OnDestroy and the destructor both come here, and the zeroes
    // stored below turn the second call into a no-op.
    if (!versionSubscription_) return;
    RemoteConfig::current().unsubscribe(versionSubscription_);
    RemoteConfig::current().unsubscribe(activeSubscription_);
    versionSubscription_ = activeSubscription_ = 0;
}

void statChecker::getV() {
    cloudV = RemoteConfig::current().getString("Cversion", "");
    answered_ = true;
}

void statChecker::getA() {
    gameIsD = RemoteConfig::current().getBool("DAct", false);
    answered_ = true;
}

Routine statChecker::gate() {
    co_await wait(firstWait);
    // A menu loaded after the decision leaves here, before it waits for any answer.
    if (checkedd) co_return;
    co_await wait(secondWait);
    co_await answerOrTimeOut();
    if (checkedd) co_return;  // another gate of this run decided meanwhile
    if (answered_) decide();
    else Log::warning(noAnswerLine);
    // Also set after a time-out, so a late answer is stored but shows no notice in this run.
    checkedd = true;
}

// A headless run settles the pending fetch here, so its outcome does not
// depend on how fast the machine is; a windowed run keeps playing meanwhile.
Routine statChecker::answerOrTimeOut() {
    RemoteConfig& config = RemoteConfig::current();
    config.settle();
    // Unscaled time keeps the limit running even when the game's time scale is zero.
    const double giveUpAt = Time::unscaledTime() + RemoteConfig::fetchTimeoutSeconds;
    while (!answered_ && config.pending() && Time::unscaledTime() < giveUpAt) co_await nextFrame();
}

void statChecker::versionEval() { gameNeedsUpdate = answered_ && !cloudV.empty() && cloudV != currentV; }

void statChecker::decide() {
    versionEval();
    // The update notice wins when both conditions hold; the inactive flag is then not looked at.
    if (gameNeedsUpdate) {
        Log::info("remote configuration: version " + cloudV + " is out, this is " + currentV + ": update notice");
        hud::setText(Descritpion, gameNeedsUpdateD);
        updateG();
    } else if (gameIsD) {
        Log::info("remote configuration: the game is marked inactive: inactive notice");
        hud::setText(Descritpion, GameIsInactiveD);
        Disable();
    } else {
        // Neither case applies, so gameUI is left as it was.
        return;
    }
    hud::show(gameUI, true);
}

void statChecker::updateG() {
    hud::show(statC, false);
    setButtons(false);
}

// Goes further than updateG: it also destroys GM and player, each only if set.
void statChecker::Disable() {
    hud::show(statC, false);
    if (GM) Object::Destroy(GM.get());
    if (player) Object::Destroy(player.get());
    setButtons(false);
}

void statChecker::okStat() { Application::Quit(); }

void statChecker::Enablee() {
    // Brings the menu back only in the scene with build index 0; elsewhere the call does nothing.
    if (SceneManager::GetActiveScene().buildIndex != 0) return;
    hud::show(statC, true);
    hud::show(gameUI, false);
    setButtons(true);
}

void statChecker::setButtons(bool interactable) {
    for (const auto& button : buttons) hud::setInteractable(button, interactable);
}

}  // namespace tw
