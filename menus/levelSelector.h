#pragma once
// The main menu's level selection: locks the level buttons of the current
// season and of the earlier seasons beyond the player's progress, loads levels
// by build index or by name behind a loading bar, charges the champion's
// gambit entry fee, and picks a random tournament level.
//
// Scene wiring: each level button's onClick calls loadLev with the level's
// build index (or loadTut with its name); the gambit button calls
// championGambitClicked and the confirmation panel's accept button calls
// infLevSelector with the gambit scene's name. The Updater that restores the
// save must come before this object in the scene, so the locks see the
// restored progress.

#include "ally/coopLevelLoader.h"
#include "menus/monthly_challenges_bluePrint.h"
#include "platform/object/Behaviour.h"
#include "platform/ui/Button.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>
#include <vector>

namespace tw {

class levelSelector : public coopLevelLoader {
public:
    Ref<GameObject> LoadingUI;
    Ref<Slider> progressBar;
    std::vector<Ref<Button>> levelButtons;  // current season; position j plays level j + 1
    std::vector<monthly_challenges_bluePrint> PermaLevelsParams;  // [0] oct_21, [1] dec_21
    float refreshRate = 0.2f;
    int infLevCost = 0;
    int intLevRew = 0;
    Ref<GameObject> ConfirmationUI;
    Ref<Text> textForConfirmation;
    Ref<GameObject> errorUI;
    Ref<Text> TextplaceHolder;

    static std::string errorMsg;
    static void resetToDefaults();

    static constexpr std::string_view defaultErrorMsg =
        "OOPS! looks like you don't have enough cakes. Try watching an ad in the upgrades menu to  earn some and play.";
    static constexpr std::string_view confirmationText =
        "To participate in champion's gambit you need to pay {0} Cake(s). But if you win you will receive {1} cakes as a reward.";
    static constexpr std::string_view saveFailedText =
        "Your cakes could not be saved, so the champion's gambit was not started. Nothing was charged.";
    static constexpr std::string_view coopSceneName = "multi_1";
    static constexpr int tournamentCount = 6;

    template <class V>
    void fields(V& v) {
        v("LoadingUI", LoadingUI);
        v("progressBar", progressBar);
        v("levelButtons", levelButtons);
        v("PermaLevelsParams", PermaLevelsParams);
        v("refreshRate", refreshRate);
        v("infLevCost", infLevCost);
        v("intLevRew", intLevRew);
        v("ConfirmationUI", ConfirmationUI);
        v("textForConfirmation", textForConfirmation);
        v("errorUI", errorUI);
        v("TextplaceHolder", TextplaceHolder);
    }
    template <class M>
    static void methods(M& m) {
        m("CurrentSeasonLevUpdateUnlock", &levelSelector::CurrentSeasonLevUpdateUnlock);
        m("allSeasonsLvUnlockUpdate", &levelSelector::allSeasonsLvUnlockUpdate);
        m("loadLev", &levelSelector::loadLev);
        m("loadTut", &levelSelector::loadTut);
        m("infLevSelector", &levelSelector::infLevSelector);
        m("championGambitClicked", &levelSelector::championGambitClicked);
        m("tourn_selection", &levelSelector::tourn_selection);
        m("coop_multi_selection", &levelSelector::coop_multi_selection);
    }

    // Creation: hides the error and confirmation panels, then locks the buttons.
    void Awake();

    void CurrentSeasonLevUpdateUnlock();
    void allSeasonsLvUnlockUpdate();
    void loadLev(int buildIndex);
    void loadTut(const std::string& sceneName);
    void infLevSelector(const std::string& sceneName);
    void championGambitClicked();
    void tourn_selection();
    void coop_multi_selection() override;

    // The loading routines (by build index, by name).
    Routine loadLevs(int buildIndex);
    Routine IEloadTut(std::string sceneName);

    // Locks every button from position 1 on whose level j + 1 is above
    // `maxLevel`; position 0 is never locked and nothing is ever unlocked.
    static void lockBeyond(const std::vector<Ref<Button>>& buttons, int maxLevel);
    static void markWon(const Ref<Button>& button, bool won);
    // The tournament scene for a draw r in [0, 7): r = 0..4 → "tournament_1".."tournament_5",
    // r = 5 or 6 → "tournament_6".
    static std::string tournamentScene(int draw);
};

}  // namespace tw
