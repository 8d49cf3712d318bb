// The process-wide player state: its defaults and the operations the user
// interface invokes, each of which ends with a local save.

#include "CoreTest.h"

#include <functional>

namespace {

using tw::player_stats;

// A missing file fails the expectation before any decoding is tried. The caller then gets a
// default-constructed record, and the test continues.
tw::Structure savedIn(const std::optional<Bytes>& file) {
    tw::Structure record;
    std::string error;
    EXPECT_TRUE(file && tw::Structure::decode(*file, record, error)) << error;
    return record;
}

}  // namespace

class PlayerStats : public CoreTest {};

TEST_F(PlayerStats, ResetToDefaultsRestoresTheProgramStartState) {
    usePlayerState("progressed.bin");
    player_stats::Money = 900;
    player_stats::pressDamage = 15;
    player_stats::maxAds = 0;
    player_stats::resetToDefaults();
    tw::GmanagerState::resetToDefaults();
    // A default-constructed Structure takes its values from the static player state, so encoding
    // one shows whether that state matches a fresh game byte for byte.
    EXPECT_EQ(tw::Structure().encode(), fixtureBytes("fresh.bin"));
    EXPECT_EQ(player_stats::Money, 0);
    EXPECT_EQ(player_stats::pressDamage, 4.0f);
    EXPECT_EQ(player_stats::maxAds, 10);
    EXPECT_FALSE(player_stats::playerName.has_value());
}

TEST_F(PlayerStats, ResetPlayerKeepsSeasonsAndCosmeticsAndSavesBothFiles) {
    usePlayerState("progressed.bin");
    // These two are moved away from the values expected after the reset, 1 and 0, so the checks
    // below prove that the reset wrote them.
    player_stats::skipCost = 4;
    player_stats::gambitWinCount = 3;
    player_stats().resetPlayer();

    EXPECT_EQ(player_stats::Cupcakes, 2);
    EXPECT_EQ(player_stats::playerName, "");
    EXPECT_EQ(player_stats::skipCost, 1);
    EXPECT_EQ(player_stats::gambitWinCount, 0);
    EXPECT_EQ(player_stats::allowedSprayersToBuild, 1);
    EXPECT_FALSE(player_stats::coin_upg_1 || player_stats::life_upg_1 || player_stats::unlockedspray ||
                 player_stats::hasFastFw || player_stats::eyesAchClaimed || player_stats::gambitAchUnlocked);
    EXPECT_EQ(player_stats::tapUpgs, 0);
    EXPECT_EQ(player_stats::oct_21_maxLevel, 21);
    EXPECT_EQ(player_stats::jan_22_maxLevel, 13);
    EXPECT_TRUE(player_stats::hascoineboost);
    EXPECT_TRUE(player_stats::unlockedImgOfmask);
    EXPECT_TRUE(player_stats::isGuest);
    EXPECT_EQ(player_stats::AllTimeAds, 999);
    EXPECT_EQ(player_stats::restoreCount, 4);
    EXPECT_EQ(player_stats::coinBoostUsed, 26);
    EXPECT_TRUE(player_stats::playedTut);

    // The saved record is compared with the live state, which shows that the save happened after
    // the reset. The backup must then hold the very same bytes.
    EXPECT_EQ(savedIn(files.file(primaryFile)), tw::Structure());
    EXPECT_EQ(files.file(backupFile), files.file(primaryFile));
    EXPECT_EQ(marker(), "bsaving");
}

// A fresh state has no name at all, while resetPlayer() sets an empty one. The stored files must
// therefore match the empty-name fixture and not the fresh one.
TEST_F(PlayerStats, ResetPlayerOfANewPlayerStoresTheNameAsAnEmptyString) {
    player_stats().resetPlayer();
    EXPECT_EQ(files.file(primaryFile), fixtureBytes("empty-name.bin"));
    EXPECT_EQ(files.file(backupFile), fixtureBytes("empty-name.bin"));
}

TEST_F(PlayerStats, InterfaceOperationsSetTheirFlagAndSave) {
    // The operations share one signature, so each row can pair a member function with the record
    // field it must set.
    const struct {
        const char* what;
        void (player_stats::*operation)();
        bool tw::Structure::*member;
    } cases[] = {
        {"guest", &player_stats::guest, &tw::Structure::isguest},
        {"tutDone", &player_stats::tutDone, &tw::Structure::playedTut},
        {"ClaimSeasonalReward", &player_stats::ClaimSeasonalReward, &tw::Structure::finishedMonthlyChallengesdec},
        {"sawupdNews", &player_stats::sawupdNews, &tw::Structure::sawUpdateFeatures_jan},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round starts from the defaults, so a flag set by an earlier operation cannot carry
        // over.
        player_stats::resetToDefaults();
        player_stats stats;
        (stats.*c.operation)();
        // This reads the flag from the live state through a new record. The next two lines decode
        // the stored files, so setting the flag without saving it would fail there.
        EXPECT_TRUE(tw::Structure().*c.member);
        EXPECT_TRUE(savedIn(files.file(primaryFile)).*c.member);
        EXPECT_TRUE(savedIn(files.file(backupFile)).*c.member);
    }
}
