#pragma once
// The save record: one complete copy of the saved player state, written to
// and read from the save files as a class record named "Structure" whose
// members are the fields below, in this order. Building one copies the
// current player state; restorePlayerState() copies it back.

#include "core/NrbfObject.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tw {

class Structure {
public:
    static constexpr const char* className = "Structure";
    // The library the record's class is said to belong to, unless a caller names another.
    static constexpr const char* defaultLibrary = "Tartwall, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr std::size_t memberCount = 84;
    // The largest save file the game reads; nothing larger is written either.
    static constexpr std::size_t maxFileBytes = 1 << 20;

    // A record of the current player state.
    Structure();

    // Copies every member that is read back into its player-state field;
    // `currentLevel` and `builtsprays` are written but never read back.
    void restorePlayerState() const;

    NrbfObject toObject(const std::string& libraryName = defaultLibrary) const;
    // Takes every member by name from `object`; a missing member, one of
    // another type or a member this record does not have is an error naming it.
    static bool fromObject(const NrbfObject& object, Structure& record, std::string& error);

    std::vector<std::uint8_t> encode(const std::string& libraryName = defaultLibrary) const;
    static bool decode(std::span<const std::uint8_t> bytes, Structure& record, std::string& error);

    bool operator==(const Structure&) const = default;

    std::int32_t oct_21_maxLevel;
    std::int32_t nov_21_maxLevel;
    std::int32_t dec_21_maxLevel;
    std::int32_t jan_22_maxLevel;
    std::int32_t feb_22_maxLevel;
    std::int32_t mar_22_maxLevel;
    std::int32_t apr_22_maxLevel;
    std::int32_t may_22_maxLevel;
    std::int32_t jun_22_maxLevel;
    std::int32_t jul_22_maxLevel;
    std::int32_t aug_22_maxLevel;
    std::int32_t sep_22_maxLevel;
    bool haslifeboost;
    bool hascoineboost;
    bool hasdropboost;
    bool hasshieldboost;
    bool finishedMonthlyChallengesdec;
    std::int32_t CupCakes;
    std::int32_t currentLevel;
    std::int32_t builtsprays;
    std::int32_t allowedSprayersToBuild;
    std::int32_t maxAllowedSprayes;
    bool life_upg_1;
    bool life_upg_2;
    bool coin_upg_1;
    bool coin_upg_2;
    bool unlockedspray;
    bool spraylv2;
    bool spraylv3;
    bool hasSlowmo;
    bool hasFastFw;
    bool isguest;
    NrbfString Pname;
    std::int32_t restorC;
    std::int32_t witsWinS;
    std::int32_t TotalAds;
    bool AdsAchClaimed;
    bool eyesAchClaimed;
    bool icecreamAchClaimed;
    bool coinsAchClaimed;
    bool slowAchRewclaimed;
    bool ffwAchRewclaimed;
    bool sprayAchClaimed;
    bool adsAchUnlocked;
    bool gambitAchUnlocked;
    std::int32_t tapUpgs;
    bool playedTut;
    bool sawUpdateFeatures_jan;
    bool oct_21_updGift;
    bool nov_21_updGift;
    bool dec_21_updGift;
    bool jan_22_updGift;
    bool feb_22_updGift;
    bool mar_22_updGift;
    bool apr_22_updGift;
    bool may_22_updGift;
    bool jun_22_updGift;
    bool jul_22_updGift;
    bool aug_22_updGift;
    bool sep_22_updGift;
    bool savedAfterUpdate;
    bool unlockedImgOfCake;
    bool unlockedImgOfchampaign;
    bool unlockedImgOfchristmasHat;
    bool unlockedImgOfchmastree;
    bool unlockedImgOfcoin;
    bool unlockedImgOfcoins;
    bool unlockedImgOfking;
    bool unlockedImgOfmask;
    bool unlockedImgOfmilkshake;
    bool unlockedImgOficecream;
    std::int32_t currentImgSprite;
    std::int32_t currentFrameSprite;
    bool unlockedpurplishFrameSimple;
    bool unlockedGoldenFrameSimple;
    std::int32_t coinBoostUsed;
    bool purchasedImgOfCake;
    bool purchasedImgOfchampaign;
    bool purchasedImgOfchmastree;
    bool purchasedImgOfcoin;
    bool purchasedImgOfmilkshake;
    bool purchasedImgOficecream;
    bool purchasedpurplishFrameSimple;
    bool purchasedGoldenFrameSimple;
};

}  // namespace tw
