#pragma once
// The partner search of the main menu and the connection watch of the co-op
// level (one object in each scene). The search checks the connection, waits
// a random 3 to 15 s, checks again and has the co-op level loaded; in the
// level the connection is checked every 3 s, a failed check shows
// "Reconnecting..." and silences the partner, and a failed reconnect ends the
// level as lost and returns to the main menu. Checks go through the
// connectivity probe (services/probe) and are awaited without blocking a
// frame. Every search carries a number: a search cancelled and started again
// ends the earlier one, so the co-op level cannot be loaded twice.

#include "ally/SearchTexts.h"
#include "ally/coopLevelLoader.h"
#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace tw {

class Gmanager;
class ProbeCheck;

class multiPlayerSceneManager : public Behaviour {
public:
    float minTimeToLook = 3.0f, maxTimeToLook = 15.0f;
    static bool lostConnection;
    bool searchCanceled = false;
    std::vector<std::string> url;
    Ref<GameObject> MainMenuUi, loadingUI, searchingUI, mainbutton;
    Ref<Text> bigText, smallText, buttonText;
    Ref<Gmanager> GM;
    Ref<coopLevelLoader> LS;

    static void resetToDefaults();

    template <class V>
    void fields(V& v);
    template <class M>
    static void methods(M& m);

    void Awake();
    void Start();

    // ---- buttons ----
    void chooseACoopMultiLvl();
    void MainMenu_button_cancelSearch();
    void retry_button_coop();
    void restart_level();
    void multiLevel_return_to_main();
    void continue_button();
    void menu_button();
    void terminate();

    // ---- the message box ----
    void reconnect();
    void connected();
    void exitingLevel();
    void noInternetFound_UI();
    void activateSearchUI();
    void return_to_main();

    // Leaves the level as lost (pause, focus change, the terminate button);
    // only the first request counts.
    void startLeaving();

private:
    void showState(const SearchTexts& state);
    std::shared_ptr<ProbeCheck> sendCheck() const;
    bool stale(unsigned search) const { return search != search_; }

    Routine LateStart();
    Routine CheckifConnected();
    Routine attemptToReconnect();
    Routine temin();
    Routine InitCheckingConnectivity_coop(unsigned search);
    Routine selectCoopLevel(unsigned search);
    Routine finalCheckingandLoad_coop(unsigned search);
    Routine main();
    static auto answerOf(const ProbeCheck* check);

    unsigned search_ = 0;
    bool leaving_ = false;
};

template <class V>
void multiPlayerSceneManager::fields(V& v) {
    v("minTimeToLook", minTimeToLook);
    v("maxTimeToLook", maxTimeToLook);
    v("searchCanceled", searchCanceled);
    v("url", url);
    v("MainMenuUi", MainMenuUi);
    v("loadingUI", loadingUI);
    v("searchingUI", searchingUI);
    v("mainbutton", mainbutton);
    v("bigText", bigText);
    v("smallText", smallText);
    v("buttonText", buttonText);
    v("GM", GM);
    v("LS", LS);
}

template <class M>
void multiPlayerSceneManager::methods(M& m) {
    m("chooseACoopMultiLvl", &multiPlayerSceneManager::chooseACoopMultiLvl);
    m("MainMenu_button_cancelSearch", &multiPlayerSceneManager::MainMenu_button_cancelSearch);
    m("retry_button_coop", &multiPlayerSceneManager::retry_button_coop);
    m("restart_level", &multiPlayerSceneManager::restart_level);
    m("multiLevel_return_to_main", &multiPlayerSceneManager::multiLevel_return_to_main);
    m("continue_button", &multiPlayerSceneManager::continue_button);
    m("menu_button", &multiPlayerSceneManager::menu_button);
    m("terminate", &multiPlayerSceneManager::terminate);
}

}  // namespace tw
