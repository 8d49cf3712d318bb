#pragma once
// The level manager: one per level scene. It sets the level up, decides a win
// or a loss when an ant reports (CheckLives), pays the rewards and season
// progress, runs skip and retry, owns the level's time scale (speeds, pause,
// the cold and hot modes), loads the next scene with a progress bar and relays
// money and building events to the co-op ally.

#include "core/GmanagerState.h"
#include "core/Seasons.h"
#include "core/player_stats.h"
#include "level/achievementRelay.h"
#include "level/allyRelay.h"
#include "towers/towerLevelRelay.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/audio/AudioSource.h"
#include "platform/fields/FieldLinks.h"
#include "platform/fields/FieldProblem.h"
#include "platform/object/Behaviour.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/Slider.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Text.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// Code that registers or adds a Gmanager (its configured fields need the
// complete types) includes waves/waveSpawner.h and towers/buildManager.h.
class waveSpawner;
class buildManager;
class nodes;

class Gmanager : public towerLevelRelay, public GmanagerState {
public:
    // The monthly seasons (a row of core/Seasons.h); each names the player-state field KEY_maxLevel.
    using typing = SeasonType;

    // ---- process-wide ----
    // WitsWinStreak (consecutive wits-level wins) comes from GmanagerState;
    // gameEnded and theAllChecker come from levelRelay.
    static std::string Wining_text;
    static std::string MainMenuName;
    static Ref<Gmanager> GMInstance;
    static void resetToDefaults();

    // Physics keeps 50 steps per real second at every speed.
    static constexpr float baseFixedDeltaTime = 0.02f;

    // ---- level settings ----
    typing seasonalLevel = typing{};  // the first season
    bool TappingAllowed = true;
    bool tappingEquality = false;
    bool regboostsAllowed = true;
    bool shieldBAllowed = false;
    bool lvlIsCakeRewarded = false;
    bool lvlIsPayedToEnter = false;
    bool isGambitLev = false;
    bool lvlIsMultiPlayer_tovik = false;
    bool needSkipAdvertising = true;
    bool levelIsTutorial = false;
    int RewardedLvEntryCost = 0;
    int CakeRewardForW = 0;
    int lvlId = 0;
    bool isWitsLev = false;

    // ---- end-of-level panel, pause panel ----
    Ref<GameObject> game_over_UI, cantRetryUI, pause_UI;
    Ref<Text> title_text;
    Ref<Image> cakeImg, GlowEffect;
    Sprite offGlow, onGlow, winSprite, loseSprite;
    Ref<Text> wave_index_q, coin_UI_index_q, lives_ui_index_q, cupcake_c_UI_index_q;
    Ref<GameObject> WinConfety;
    Ref<GameObject> NextLevButton, skipB, WatchAdButton;
    std::vector<std::string> tips;
    std::string skipmsg = "Remember, You can always skip the level for 1 cakes";
    Ref<Text> wave_index, coin_UI_index, lives_ui_index, cupcake_c_UI_index;
    Ref<GameObject> cupcakeInBag;
    Ref<Text> winningCakeText;

    // ---- time scale and the cold/hot overlay ----
    float startTimeScale = 1;
    float prePauseTimeScale = 1;
    float speedup_time_1 = 2.2f;
    float slowMo_speed = 0.55f;
    Ref<GameObject> effectUIGO;
    Ref<CanvasGroup> effectUICg;
    Ref<Image> effectUIImg;
    std::vector<Sprite> effectSprite;  // [0] cold, [1] hot
    float freeze_speed = 0.45f;
    float fire_speed = 2.45f;
    float FreezeEffectTime = 2.8f;
    float HeatEffectTime = 4.8f;

    // ---- audio ----
    Ref<AudioSource> musicSource;
    std::vector<AudioClip> clips;
    AudioClip winClip, loseClip;

    // ---- loading panel ----
    Ref<GameObject> LoadingUI;
    Ref<Slider> progressBar;
    float refreshRate = 0.05f;

    // ---- state ----
    bool gameLost = false, gameWon = false;
    bool tutorialFinished = false;

    // ---- collaborators ----
    Ref<waveSpawner> waveS;
    Ref<buildManager> BM;
    Ref<achievementRelay> PG;
    Ref<player_stats> PS;
    Ref<allyRelay> tovik;  // co-op levels only

    template <class V>
    void fields(V& v);
    template <class M>
    static void methods(M& m);

    // ---- engine hooks ----
    void Awake();
    void Start();

    // ---- called by ants, the spawner, towers, the build manager ----
    void CheckLives() override;
    // The spawner's final wave routine has ended: run the win test once more,
    // so a level whose last counted ant went before that moment is still won.
    void lastWaveFinished() override;
    void givePlayerMoney(int amount) override;
    void giveTovikMoney(int n) override;
    void lifeLost() override;
    void giveTovkMoney(int money) override;
    void notfyTovikOfSelling() override;
    void tellTovikPlayerBuilt(Ref<nodes> n) override;
    void tellTovikPlayersold() override;
    void coldMode() override;
    void HotMode() override;
    bool multiPlayer() const override { return lvlIsMultiPlayer_tovik; }
    bool tutorialLevel() const override { return levelIsTutorial; }
    bool tutorialOver() const override { return tutorialFinished; }

    // ---- results of the skip ad ----
    void SkipLAdNotR();
    void SkipLViaAdd();
    void SkipLViaAddFailed();

    // ---- buttons ----
    void normalSpeed();
    void speedUpx2();
    void slowdownx05();
    void Pause();
    void ppause();
    void unPause();
    void skipL();
    void nextLevel();
    void mainMenuButton();
    void Reset_G();
    void Quit_L();
    void TutorialIsOver();

    // ---- load-time check of the scene (FieldProblem.h) ----
    // The level is won once every wave of the spawner `waveS` names has
    // marched: that spawner, when it runs from the start, needs waves.
    std::vector<FieldProblem> dataErrors(const FieldLinks& links) const;
    // The problem of `spawner` when, as this manager's spawner, it could never
    // end the level (it has no waves); none for no spawner.
    std::vector<FieldProblem> endlessWith(const waveSpawner* spawner, const FieldLinks& links) const;

    // ---- internal, public for the level's own tests ----
    void EndGame_lose();
    void gameIsWon();
    void monthlyOrPermaLvCheck(const std::string& currentMonth);
    void updateStatUI();
    void consumeBoosts();

    static constexpr std::string_view lossRewardText = " PS: keep trying, and if you win you will get {0} Cakes as a reward";
    static constexpr std::string_view winRewardText = " Additionally you have won {0} Cakes";
    static constexpr std::string_view skipReminderText = "Remember, You can always skip the level for {0} cakes";
    static constexpr std::string_view noCakesAdText =
        "OOPS! You don't have enough Cakes to skip this level. How about watching an Ad to skip it?";
    static constexpr std::string_view noCakesText =
        "OOPS! You don't have enough Cakes to skip this level. You can watch some Ads in the upgrades menu to earn more cakes!";
    static constexpr std::string_view adNotReadyText =
        "OOPS! Looks like the Ad isn't ready yet. Please wait a little and retry! or Check your internet connection";
    static constexpr std::string_view adFailedText =
        "O-Ow! Something went wrong here, please retry watchng the Ad to skip the level.";

private:
    float tapDamage() const;
    bool allWavesCleared() const;
    void playMusic();
    void playJingle(const AudioClip& clip);
    std::string lossTitle() const;
    void payWinReward();
    void countWin();
    void refuseSkip(std::string_view title, bool offerAd);
    void setSpeed(float scale);
    void startEffect(std::size_t sprite, float speed, float duration);
    Routine mainMenuloader();
    Routine nextLevLoader(int lindex);
    Routine returnToNormalSpeedAfterEffect(float effectDuration);
};

template <class V>
void Gmanager::fields(V& v) {
    v("seasonalLevel", seasonalLevel);
    v("TappingAllowed", TappingAllowed);
    v("tappingEquality", tappingEquality);
    v("regboostsAllowed", regboostsAllowed);
    v("shieldBAllowed", shieldBAllowed);
    v("lvlIsCakeRewarded", lvlIsCakeRewarded);
    v("lvlIsPayedToEnter", lvlIsPayedToEnter);
    v("isGambitLev", isGambitLev);
    v("lvlIsMultiPlayer_tovik", lvlIsMultiPlayer_tovik);
    v("needSkipAdvertising", needSkipAdvertising);
    v("levelIsTutorial", levelIsTutorial);
    v("RewardedLvEntryCost", RewardedLvEntryCost);
    v("CakeRewardForW", CakeRewardForW);
    v("lvlId", lvlId);
    v("isWitsLev", isWitsLev);
    v("game_over_UI", game_over_UI);
    v("cantRetryUI", cantRetryUI);
    v("pause_UI", pause_UI);
    v("title_text", title_text);
    v("cakeImg", cakeImg);
    v("GlowEffect", GlowEffect);
    v("offGlow", offGlow);
    v("onGlow", onGlow);
    v("winSprite", winSprite);
    v("loseSprite", loseSprite);
    v("wave_index_q", wave_index_q);
    v("coin_UI_index_q", coin_UI_index_q);
    v("lives_ui_index_q", lives_ui_index_q);
    v("cupcake_c_UI_index_q", cupcake_c_UI_index_q);
    v("WinConfety", WinConfety);
    v("NextLevButton", NextLevButton);
    v("skipB", skipB);
    v("WatchAdButton", WatchAdButton);
    v("tips", tips);
    v("skipmsg", skipmsg);
    v("wave_index", wave_index);
    v("coin_UI_index", coin_UI_index);
    v("lives_ui_index", lives_ui_index);
    v("cupcake_c_UI_index", cupcake_c_UI_index);
    v("cupcakeInBag", cupcakeInBag);
    v("winningCakeText", winningCakeText);
    v("startTimeScale", startTimeScale);
    v("prePauseTimeScale", prePauseTimeScale);
    v("speedup_time_1", speedup_time_1);
    v("slowMo_speed", slowMo_speed);
    v("effectUIGO", effectUIGO);
    v("effectUICg", effectUICg);
    v("effectUIImg", effectUIImg);
    v("effectSprite", effectSprite);
    v("freeze_speed", freeze_speed);
    v("fire_speed", fire_speed);
    v("FreezeEffectTime", FreezeEffectTime);
    v("HeatEffectTime", HeatEffectTime);
    v("musicSource", musicSource);
    v("clips", clips);
    v("winClip", winClip);
    v("loseClip", loseClip);
    v("LoadingUI", LoadingUI);
    v("progressBar", progressBar);
    v("refreshRate", refreshRate);
    v("gameLost", gameLost);
    v("gameWon", gameWon);
    v("tutorialFinished", tutorialFinished);
    v("waveS", waveS);
    v("BM", BM);
    v("PG", PG);
    v("PS", PS);
    v("tovik", tovik);
}

template <class M>
void Gmanager::methods(M& m) {
    m("normalSpeed", &Gmanager::normalSpeed);
    m("speedUpx2", &Gmanager::speedUpx2);
    m("slowdownx05", &Gmanager::slowdownx05);
    m("Pause", &Gmanager::Pause);
    m("ppause", &Gmanager::ppause);
    m("unPause", &Gmanager::unPause);
    m("skipL", &Gmanager::skipL);
    m("nextLevel", &Gmanager::nextLevel);
    m("mainMenuButton", &Gmanager::mainMenuButton);
    m("Reset_G", &Gmanager::Reset_G);
    m("Quit_L", &Gmanager::Quit_L);
    m("TutorialIsOver", &Gmanager::TutorialIsOver);
}

}  // namespace tw
