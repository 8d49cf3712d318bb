#pragma once
// The achievement list and the game-services sign-in of the menu (and the
// in-level unlock pop-up of the gambit level). The list is rebuilt from the
// player state on every refresh; rewards are claimed locally, once each: the
// claims the save record has no flag for (positions 5, 7 and 12) are kept in
// the local game-services file. Unlocks are forwarded to the platform while
// the local user is signed in.

#include "services/gameservices/GameServicesPlatform.h"
#include "services/gameservices/achivementBluePrint.h"
#include "level/achievementRelay.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace tw {

class PlayGames : public achievementRelay {
public:
    static inline GameServicesPlatform* platform = nullptr;
    static inline std::string claimedText = "Already Claimed";
    static inline std::string claimableText = "Claim Reward";
    static inline std::string needUnlocking = "Needs Unlocking";
    static inline int AdCountforAch = 1000;
    static inline int gambitWinsForAch_ = defaultGambitWinsForAch;
    static constexpr float signInDelay = 1.3f;
    static constexpr float resultSeconds = 1.2f;
    static constexpr const char* signedInText = "Signed in successfully, loading...";
    static constexpr const char* signInFailedText = "Unable to Sign in, logging in as guest!";
    static constexpr const char* loadingText = "Loading...";
    // Positions whose claim the save record keeps no flag for.
    static constexpr std::array<int, 3> claimsKeptInServicesFile = {5, 7, 12};

    Ref<GameObject> loadingUi;
    Ref<Text> loadingUIText;
    std::vector<achivementBluePrint> Achivement;
    Ref<GameObject> AchUILv;
    Ref<Text> AchNameUI;
    Ref<Image> achImgLoc;

    template <class V>
    void fields(V& v) {
        v("loadingUi", loadingUi);
        v("loadingUIText", loadingUIText);
        v("Achivement", Achivement);
        v("AchUILv", AchUILv);
        v("AchNameUI", AchNameUI);
        v("achImgLoc", achImgLoc);
    }
    template <class M>
    static void methods(M& m) {
        m("claimAchReward", &PlayGames::claimAchReward);
        m("InitPlayGamesServices", &PlayGames::InitPlayGamesServices);
        m("GplayLogIn", &PlayGames::GplayLogIn);
        m("ShowAchievements", &PlayGames::ShowAchievements);
        m("refreshAch", &PlayGames::refreshAch);
    }

    static void resetToDefaults();
    // The ads achievement is due when AllTimeAds equals AdCountforAch exactly
    // (the shop's test after a finished cake ad).
    static bool adsAchievementReached();

    void Start();

    void refreshAch();
    void getAchStat();
    void updateAdprog();
    void updateGambit();
    void claimAchReward(int position);
    void updatePlayerStatForAchRewClaim(int position);
    void UnlockAchievement(int position);
    void InitPlayGamesServices();
    void GplayLogIn();
    void ShowAchievements();

    // achievementRelay
    int gambitWinsForAch() const override { return gambitWinsForAch_; }
    void unlockAch(int position) override;

    // "33.33333%": the ratio × 100 with up to seven significant digits.
    static std::string percentText(float ratio);

private:
    achivementBluePrint* entry(int position);
    void show(achivementBluePrint& a);
    void signInAnswered(bool success);
    Routine signInAfterDelay();
    Routine signInResult(const char* message);
    static GameServicesPlatform& services();
};

}  // namespace tw
