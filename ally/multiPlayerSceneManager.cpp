/*
 * Drives the co-op partner search and the in-level connection watch as coroutines, so control
 * passes from routine to routine across waits rather than in one call. A search starts in
 * chooseACoopMultiLvl, is awaited through two probe checks with a random pause between them, and
 * ends at the loader LS. Nothing stops a routine from outside: searchCanceled, the search number
 * and the static Gmanager::gameEnded are read again after waits, and a routine ends itself when
 * they say so. The watch begins from Start and hands over to attemptToReconnect after a failed
 * check. Every message goes through showState, which fills the one shared box.
 */
#include "ally/multiPlayerSceneManager.h"

#include "ally/RandomPick.h"
#include "level/Gmanager.h"
#include "platform/ui/Hud.h"
#include "platform/scene/SceneManager.h"
#include "platform/system/Log.h"
#include "platform/time/Random.h"
#include "services/probe/Connectivity.h"

namespace tw {

// Static, so it outlives a scene load along with its object; Awake clears it for the new scene.
bool multiPlayerSceneManager::lostConnection = false;

void multiPlayerSceneManager::resetToDefaults() { lostConnection = false; }

void multiPlayerSceneManager::Awake() {
    hud::show(MainMenuUi, false);
    hud::show(searchingUI, false);
    searchCanceled = false;
    hud::show(mainbutton, true);
    lostConnection = false;
}

void multiPlayerSceneManager::Start() { StartCoroutine(LateStart()); }

Routine multiPlayerSceneManager::LateStart() {
    co_await wait(1.5f);
    // The scene with build index 0 gets no connection watch.
    if (SceneManager::GetActiveScene().buildIndex == 0) co_return;
    StartCoroutine(CheckifConnected());
}

// ---- checks ----

// A check of one address drawn from `url`; none when the list is empty.
std::shared_ptr<ProbeCheck> multiPlayerSceneManager::sendCheck() const {
    const std::string* address = RandomPick::from(url);
    if (!address) {
        Log::warning("The connectivity check has no address to ask (the url list is empty)");
        // The check handed back is already finished, so a caller awaiting it goes on at once
        // instead of waiting for an answer that cannot come.
        auto none = std::make_shared<ProbeCheck>("");
        none->finish(true, "no address to check");
        return none;
    }
    return Connectivity::current().send(*address);
}

// Waits for the answer. The awaited condition holds a plain pointer: the
// check stays alive in the caller's `check`, and g++ 12 mishandles temporaries
// with destructors inside a co_await expression.
auto multiPlayerSceneManager::answerOf(const ProbeCheck* check) {
    return waitUntil([check] { return check->done(); });
}

// ---- the message box ----

void multiPlayerSceneManager::showState(const SearchTexts& state) {
    hud::setText(bigText, state.bigText);
    hud::setText(smallText, state.smallText);
    // A state without a button text leaves the label from the previous state in place.
    if (state.buttonText) hud::setText(buttonText, *state.buttonText);
    hud::show(mainbutton, state.buttonShown);
    hud::show(searchingUI, true);
}

void multiPlayerSceneManager::activateSearchUI() { showState(searchStates::searching); }

void multiPlayerSceneManager::noInternetFound_UI() { showState(searchStates::noInternet); }

void multiPlayerSceneManager::exitingLevel() { showState(searchStates::leaving); }

void multiPlayerSceneManager::connected() {
    hud::show(MainMenuUi, false);
    hud::show(searchingUI, false);
}

// ---- the search ----

void multiPlayerSceneManager::chooseACoopMultiLvl() {
    // Clearing the flag alone would revive a cancelled search that is still waiting. The new
    // number below prevents that: if search 1 sleeps while search 2 starts, search_ is 2, and
    // search 1 finds itself stale when it wakes.
    searchCanceled = false;
    activateSearchUI();
    StartCoroutine(InitCheckingConnectivity_coop(++search_));
}

// Only raises the flag and hides the panels; the running routine ends when it next tests the flag.
void multiPlayerSceneManager::MainMenu_button_cancelSearch() {
    searchCanceled = true;
    hud::show(searchingUI, false);
    hud::show(loadingUI, false);
}

Routine multiPlayerSceneManager::InitCheckingConnectivity_coop(unsigned search) {
    if (searchCanceled) co_return;
    const auto check = sendCheck();
    co_await answerOf(check.get());
    // Tested before the result is used, so an overtaken search cannot put its message over that of
    // the newer one.
    if (stale(search)) co_return;
    Log::info("init check resut " + check->url());
    Log::info("init check resut " + check->error());
    if (check->failed()) {
        noInternetFound_UI();
        co_return;
    }
    if (searchCanceled) co_return;
    co_await selectCoopLevel(search);
}

Routine multiPlayerSceneManager::selectCoopLevel(unsigned search) {
    co_await wait(Random::Range(minTimeToLook, maxTimeToLook));
    // Seconds have passed, so both a cancel and a newer search are possible here.
    if (searchCanceled || stale(search)) co_return;
    co_await finalCheckingandLoad_coop(search);
}

// Asks again because the first answer may be many seconds old by now; only this second answer
// leads to loading the level.
Routine multiPlayerSceneManager::finalCheckingandLoad_coop(unsigned search) {
    const auto check = sendCheck();
    co_await answerOf(check.get());
    if (searchCanceled || stale(search)) co_return;
    if (check->failed()) {
        noInternetFound_UI();
        co_return;
    }
    hud::show(searchingUI, false);
    if (coopLevelLoader* loader = LS.get()) loader->coop_multi_selection();
    else Log::warning("The partner search has no level selector (LS) to load the co-op level with");
}

// ---- the connection during the co-op level ----

Routine multiPlayerSceneManager::CheckifConnected() {
    for (;;) {
        // Tested before sending and again after the answer, since the level may end while the
        // check is under way.
        if (Gmanager::gameEnded) co_return;
        const auto check = sendCheck();
        co_await answerOf(check.get());
        if (Gmanager::gameEnded) co_return;
        // One failed answer is enough to leave the loop; the routine then starts the reconnect and
        // finishes.
        if (check->failed()) break;
        lostConnection = false;
        // The pause starts after the answer, so the time between two checks is 3 s plus the time
        // the answer took.
        co_await wait(3.0f);
    }
    reconnect();
    // attemptToReconnect waits at least 0.4 s before it can clear this flag, so setting it after
    // reconnect() does not overwrite a success.
    lostConnection = true;
}

void multiPlayerSceneManager::reconnect() {
    hud::show(MainMenuUi, true);
    showState(searchStates::reconnecting);
    StartCoroutine(attemptToReconnect());
}

Routine multiPlayerSceneManager::attemptToReconnect() {
    co_await wait(Random::Range(0.4f, 2.2f));
    if (Gmanager::gameEnded) co_return;
    const auto check = sendCheck();
    co_await answerOf(check.get());
    if (!check->failed()) {
        connected();
        lostConnection = false;
        co_return;
    }
    // The message stands for 1.5 s here and another 1.5 s in main(), so the menu is asked for
    // about 3 s after the failed answer.
    exitingLevel();
    co_await wait(1.5f);
    return_to_main();
}

void multiPlayerSceneManager::return_to_main() {
    hud::show(loadingUI, true);
    // Set even without a GM; it also stops the connection watch at its next test, so no reconnect
    // message appears while leaving.
    Gmanager::gameEnded = true;
    if (Gmanager* level = GM.get()) level->gameLost = true;
    StartCoroutine(main());
}

Routine multiPlayerSceneManager::main() {
    co_await wait(1.5f);
    if (Gmanager* level = GM.get()) level->mainMenuButton();
    else Log::warning("The co-op level has no level manager (GM) to leave through");
}

void multiPlayerSceneManager::startLeaving() {
    // leaving_ is not lowered again in this class, so several requests, such as a pause followed
    // by a focus change, start a single temin.
    if (leaving_) return;
    leaving_ = true;
    StartCoroutine(temin());
}

Routine multiPlayerSceneManager::temin() {
    exitingLevel();
    co_await wait(1.5f);
    return_to_main();
}

// ---- the level's buttons ----

void multiPlayerSceneManager::retry_button_coop() {
    searchCanceled = false;
    // Marks the current level as over and lost before searching again, which also ends its
    // connection watch.
    Gmanager::gameEnded = true;
    if (Gmanager* level = GM.get()) level->gameLost = true;
    chooseACoopMultiLvl();
}

void multiPlayerSceneManager::restart_level() {
    hud::show(searchingUI, false);
    SceneManager::LoadScene(SceneManager::GetActiveScene().buildIndex);
}

// Unlike return_to_main, leaves gameEnded and gameLost as they are; raising searchCanceled ends a
// search still running.
void multiPlayerSceneManager::multiLevel_return_to_main() {
    searchCanceled = true;
    hud::show(loadingUI, true);
    hud::show(searchingUI, false);
    StartCoroutine(main());
}

void multiPlayerSceneManager::continue_button() { hud::show(MainMenuUi, false); }

void multiPlayerSceneManager::menu_button() { hud::show(MainMenuUi, true); }

void multiPlayerSceneManager::terminate() { startLeaving(); }

}  // namespace tw
