/*
 * Checks a record of owned upgrades by a round trip from the player's statics through JSON and
 * back, by comparing two records, and by feeding it bad JSON. The player state is static, so the
 * fixture resets it around each test. Without that, one test's purchases would leak into the next.
 */
#include "app/OwnedUpgrades.h"

#include "core/player_stats.h"
#include "game/GameStatics.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tw {
namespace {

using ps = player_stats;

class OwnedUpgradesTest : public ::testing::Test {
protected:
    void SetUp() override { GameStatics::resetAll(); }
    void TearDown() override { GameStatics::resetAll(); }
};

TEST_F(OwnedUpgradesTest, ReadsAndRestoresThePlayerStateThroughJson) {
    ps::coin_upg_1 = ps::life_upg_1 = ps::unlockedspray = ps::spraylv2 = true;
    ps::allowedSprayersToBuild = 3;
    ps::tapUpgs = 1;
    ps::Cupcakes = 4;
    const OwnedUpgrades owned = OwnedUpgrades::fromJson(OwnedUpgrades::ofPlayer().json());
    EXPECT_EQ(owned.purchases(), 4 + 2 + 1);  // four flags, two more sprayers, one tap upgrade

    // With the statics cleared, the values checked below can only come from apply().
    GameStatics::resetAll();
    owned.apply();
    EXPECT_TRUE(ps::coin_upg_1 && ps::life_upg_1 && ps::unlockedspray && ps::spraylv2);
    EXPECT_FALSE(ps::coin_upg_2 || ps::spraylv3);
    EXPECT_EQ(ps::allowedSprayersToBuild, 3);
    EXPECT_EQ(ps::Cupcakes, 4);
    EXPECT_EQ(ps::pressDamage, ps::pressDamageUpg1) << "the tap damage follows the tap upgrades";
}

TEST_F(OwnedUpgradesTest, CoversWhatItOwnsAtLeast) {
    OwnedUpgrades less, more;
    less.coin1 = more.coin1 = more.life1 = true;
    more.sprayers = 2;
    less.cakes = 9;  // cakes are not upgrades
    EXPECT_TRUE(more.covers(less));
    EXPECT_FALSE(less.covers(more));
    less.taps = 1;
    // One field where the other record is ahead is enough to fail: 1 tap against 0, despite more's
    // extra life and sprayers.
    EXPECT_FALSE(more.covers(less));
}

TEST_F(OwnedUpgradesTest, AMissingOrMistypedFieldIsNamed) {
    nlohmann::json json = OwnedUpgrades().json();
    json.erase("spray2");
    const auto errorOf = [](const nlohmann::json& j) -> std::string {
        try {
            OwnedUpgrades::fromJson(j);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "accepted";
    };
    EXPECT_EQ(errorOf(json), "field \"spray2\": expected true or false");
    // Puts the erased field back, so that taps is the only bad one left to be named.
    json["spray2"] = false;
    json["taps"] = "two";
    EXPECT_EQ(errorOf(json), "field \"taps\": expected a whole number");
    EXPECT_THROW(OwnedUpgrades::fromJson(nlohmann::json::array()), std::runtime_error);
}

}  // namespace
}  // namespace tw
