#pragma once
// The process-wide player state: currencies, progress per season, upgrades,
// boosts, cosmetics, achievement and gift flags and per-run counters, held in
// static fields that every part of the game reads and writes directly. The
// field table below is the one place that names each field, its type and its
// program-start default; resetToDefaults() restores exactly those values.

#include "core/levelRelay.h"
#include "platform/object/Behaviour.h"
#include "platform/ui/Button.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "platform/scene/Template.h"

#include <optional>
#include <string>
#include <vector>

// type, name, default — in declaration order.
#define TW_PLAYER_STATS_FIELDS(X)                   \
    X(int, Money, 0)                                \
    X(int, lives, 0)                                \
    X(int, Cupcakes, 2)                             \
    X(int, maxAds, 10)                              \
    X(int, WatchedAds, 0)                           \
    X(int, currentLevel, 0)                         \
    X(int, skipCost, 1)                             \
    X(int, gambitWinCount, 0)                       \
    X(int, AllTimeAds, 0)                           \
    X(int, oct_21_maxLevel, 0)                      \
    X(int, nov_21_maxLevel, 0)                      \
    X(int, dec_21_maxLevel, 0)                      \
    X(int, jan_22_maxLevel, 0)                      \
    X(int, feb_22_maxLevel, 0)                      \
    X(int, mar_22_maxLevel, 0)                      \
    X(int, apr_22_maxLevel, 0)                      \
    X(int, may_22_maxLevel, 0)                      \
    X(int, jun_22_maxLevel, 0)                      \
    X(int, jul_22_maxLevel, 0)                      \
    X(int, aug_22_maxLevel, 0)                      \
    X(int, sep_22_maxLevel, 0)                      \
    X(bool, finishedMonthlyChallengesdec, false)    \
    X(bool, haslifeboost, false)                    \
    X(bool, hascoineboost, false)                   \
    X(bool, hasdropboost, false)                    \
    X(bool, hasshieldboost, false)                  \
    X(int, restoreCount, 1)                         \
    X(bool, isGuest, false)                         \
    X(int, builtsprays, 0)                          \
    X(int, allowedSprayersToBuild, 1)               \
    X(int, maxAllowedSprayes, 5)                    \
    X(bool, life_upg_1, false)                      \
    X(bool, life_upg_2, false)                      \
    X(bool, coin_upg_1, false)                      \
    X(bool, coin_upg_2, false)                      \
    X(bool, unlockedspray, false)                   \
    X(bool, spraylv2, false)                        \
    X(bool, spraylv3, false)                        \
    X(bool, hasSlowmo, false)                       \
    X(bool, hasFastFw, false)                       \
    X(std::optional<std::string>, playerName, std::nullopt) \
    X(float, pressDamage, 4)                        \
    X(int, tapUpgs, 0)                              \
    X(int, maxTapUpg, 2)                            \
    X(float, pressDamageUpg1, 8)                    \
    X(float, pressDamageUpg2, 15)                   \
    X(float, savedpressD, 4)                        \
    X(bool, adsAchUnlocked, false)                  \
    X(bool, gambitAchUnlocked, false)               \
    X(bool, AdsAchClaimed, false)                   \
    X(bool, eyesAchClaimed, false)                  \
    X(bool, icecreamAchClaimed, false)              \
    X(bool, coinsAchClaimed, false)                 \
    X(bool, slowAchRewclaimed, false)               \
    X(bool, ffwAchRewclaimed, false)                \
    X(bool, sprayAchClaimed, false)                 \
    X(bool, playedTut, false)                       \
    X(bool, sawUpdateFeatures_jan, false)           \
    X(bool, oct_21_updGift, false)                  \
    X(bool, nov_21_updGift, false)                  \
    X(bool, dec_21_updGift, false)                  \
    X(bool, jan_22_updGift, false)                  \
    X(bool, feb_22_updGift, false)                  \
    X(bool, mar_22_updGift, false)                  \
    X(bool, apr_22_updGift, false)                  \
    X(bool, may_22_updGift, false)                  \
    X(bool, jun_22_updGift, false)                  \
    X(bool, jul_22_updGift, false)                  \
    X(bool, aug_22_updGift, false)                  \
    X(bool, sep_22_updGift, false)                  \
    X(bool, savedAfterUpdate, false)                \
    X(bool, boostingAllowed, false)                 \
    X(int, claimDay, 0)                             \
    X(int, claimMonth, 0)                           \
    X(int, claimYear, 0)                            \
    X(int, nowDay, 0)                               \
    X(int, nowMonth, 0)                             \
    X(int, nowYear, 0)                              \
    X(bool, unlockedImgOfCake, false)               \
    X(bool, unlockedImgOfchampaign, false)          \
    X(bool, unlockedImgOfchristmasHat, true)        \
    X(bool, unlockedImgOfchmastree, false)          \
    X(bool, unlockedImgOfcoin, false)               \
    X(bool, unlockedImgOfcoins, false)              \
    X(bool, unlockedImgOfking, false)               \
    X(bool, unlockedImgOfmask, false)               \
    X(bool, unlockedImgOfmilkshake, false)          \
    X(bool, unlockedImgOficecream, false)           \
    X(bool, unlockedpurplishFrameSimple, false)     \
    X(bool, unlockedGoldenFrameSimple, false)       \
    X(bool, purchasedImgOfCake, false)              \
    X(bool, purchasedImgOfchampaign, false)         \
    X(bool, purchasedImgOfchmastree, false)         \
    X(bool, purchasedImgOfcoin, false)              \
    X(bool, purchasedImgOfmilkshake, false)         \
    X(bool, purchasedImgOficecream, false)          \
    X(bool, purchasedpurplishFrameSimple, false)    \
    X(bool, purchasedGoldenFrameSimple, false)      \
    X(int, coinBoostUsed, 0)                        \
    X(int, currentImgSprite, 0)                     \
    X(int, currentFrameSprite, 0)

namespace tw {

class player_stats : public Behaviour {
public:
#define TW_DECLARE_PLAYER_FIELD(type, name, initial) static inline type name = initial;
    TW_PLAYER_STATS_FIELDS(TW_DECLARE_PLAYER_FIELD)
#undef TW_DECLARE_PLAYER_FIELD

    // Every field back to its program-start default (program start, tests).
    static void resetToDefaults();

    // Operations the user interface invokes; each ends with a local save.
    // Reset of progress: cakes back to 2, upgrades, achievements, the name and
    // the per-run counters cleared; seasons, boosts, cosmetics, gifts and
    // account fields kept.
    void resetPlayer();
    void guest();
    void tutDone();
    void ClaimSeasonalReward();
    void sawupdNews();

    // ---- The per-level player object ----
    // The class is also the behaviour on one object of each level scene: it
    // sets the level's starting coins and lives from the owned upgrades,
    // applies the owned boosts, places the cake and enables the speed controls
    // the player has unlocked. Menus use it for its sprite arrays only.
    int startMoney = 200;
    int startLives = 1;
    int coin_upg_1_amount = 0, coin_upg_2_amount = 0;
    int life_upg_1_amount = 0, life_upg_2_amount = 0;
    int coinboost = 100;
    int lifeboost = 1;
    float coinMulti = 1.5f;
    Ref<GameObject> lifeBoostUi, coinBoostUi, dropBoostUi;
    Ref<GameObject> cake_spawn_loc;
    Template nCake, cake_1, cake_2, cake_1_1, cake_1_2, cake_1_3;
    Ref<Button> normalMoButton, slowMoButton, FFWButton;
    std::vector<Sprite> AllImgSprites, AllFrameSprites;
    Ref<levelRelay> GM;  // the level manager

    static constexpr float boostDelay = 0.3f;  // s of game time after the level manager's start

    template <class V>
    void fields(V& v) {
        v("startMoney", startMoney);
        v("startLives", startLives);
        v("coin_upg_1_amount", coin_upg_1_amount);
        v("coin_upg_2_amount", coin_upg_2_amount);
        v("life_upg_1_amount", life_upg_1_amount);
        v("life_upg_2_amount", life_upg_2_amount);
        v("coinboost", coinboost);
        v("lifeboost", lifeboost);
        v("coinMulti", coinMulti);
        v("lifeBoostUi", lifeBoostUi);
        v("coinBoostUi", coinBoostUi);
        v("dropBoostUi", dropBoostUi);
        v("cake_spawn_loc", cake_spawn_loc);
        v("nCake", nCake);
        v("cake_1", cake_1);
        v("cake_2", cake_2);
        v("cake_1_1", cake_1_1);
        v("cake_1_2", cake_1_2);
        v("cake_1_3", cake_1_3);
        v("normalMoButton", normalMoButton);
        v("slowMoButton", slowMoButton);
        v("FFWButton", FFWButton);
        v("AllImgSprites", AllImgSprites);
        v("AllFrameSprites", AllFrameSprites);
        v("GM", GM);
    }
    template <class M>
    static void methods(M& m) {
        m("updateStats", &player_stats::updateStats);
        m("resetPlayer", &player_stats::resetPlayer);
        m("guest", &player_stats::guest);
        m("tutDone", &player_stats::tutDone);
        m("ClaimSeasonalReward", &player_stats::ClaimSeasonalReward);
        m("sawupdNews", &player_stats::sawupdNews);
    }

    void Awake();  // level start, creation step
    void Start();  // level start, first frame
    // Applies the owned boosts boostDelay seconds of game time from now.
    void checkBoosts();
    // Coin gain of an ant killed by the player (through the level manager).
    void getMoney(int amount);
    // Recomputes startMoney and startLives from the owned upgrades; no save.
    void updateStats();

private:
    void money_upgCheck();
    void life_upgCheck();
    void checkforboosts();
    void cake_spawn();
    void ingameSpeedUps();
    bool inCoopLevel() const;
    const Template& chosenCake() const;
    Routine boostsAfterDelay();
};

}  // namespace tw
