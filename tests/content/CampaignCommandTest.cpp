// tartwall --campaign from a fresh data directory: it wins every level of the
// seasons through the menu, losing some on the way (the levels get hard
// enough for that), and says what it took in its exit line. The progress it
// made is in the save files afterwards, and it owns at least what the level
// tests assume a player owns (the recorded table, CampaignOwned). A level lost
// three times without a cake to pay for the skip is skipped by the video.
#include "CampaignOwned.h"

#include "app/OwnedUpgrades.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

std::string run(const std::string& command, int* exitCode = nullptr) {
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    const int status = pipe ? pclose(pipe) : -1;
    if (exitCode) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

TEST(CampaignCommand, WinsEveryLevelOfTheSeasonsWithLossesOnTheWay) {
    const TempDirectory data("campaign-cli");
    const std::string exe = TARTWALL_EXE;
    int code = -1;
    const std::string owned = data.path() + "/owned.json";
    const std::string out = run(exe + " --campaign --seed " + std::to_string(tw::CampaignOwned::seed) + " --data-dir " +
                                    data.path() + " --campaign-owned " + owned,
                                &code);
    const auto line = nlohmann::json::parse(out);
    EXPECT_EQ(code, 0) << out;
    EXPECT_EQ(line["campaign"], "completed") << out;
    EXPECT_EQ(line["seed"], tw::CampaignOwned::seed);
    EXPECT_EQ(line["levels"], 60);
    EXPECT_EQ(line["levelsWon"], 60);
    EXPECT_GT(line["losses"].get<int>(), 0) << "no level was hard enough to lose";
    EXPECT_GE(line["plays"].get<int>(), 60 + line["losses"].get<int>() - line["skips"].get<int>());
    EXPECT_GT(line["cakesEarned"].get<int>(), 0);
    EXPECT_EQ(line["scene"], "main_1");

    const auto save = nlohmann::json::parse(run(exe + " save show " + data.path() + "/Android_dependencies.ada"));
    for (const char* season : {"oct_21_maxLevel", "dec_21_maxLevel", "jan_22_maxLevel"}) EXPECT_EQ(save[season], 21);
    EXPECT_EQ(save["CupCakes"], line["owned"]["cakes"]);

    std::ifstream in(owned);
    const auto now = nlohmann::json::parse(in);
    const auto recorded = tw::CampaignOwned::read();
    const auto covers = [](const nlohmann::json& mine, const nlohmann::json& theirs) {
        return tw::OwnedUpgrades::fromJson(mine).covers(tw::OwnedUpgrades::fromJson(theirs));
    };
    for (const auto& [season, then] : recorded["seasons"].items())
        EXPECT_TRUE(now["seasons"].contains(season) && covers(now["seasons"][season], then))
            << season << ": the campaign owns less than " << tw::CampaignOwned::path() << " says; now "
            << now["seasons"].value(season, nlohmann::json()).dump() << ". Record it again (tools/levelgen/README.md)";
    EXPECT_TRUE(covers(now["end"], recorded["end"])) << now["end"].dump();
}

// A player with every level won but the last of January, no cakes and no
// upgrades: the level is lost three times (retried with the life boost by
// video), then skipped by the skip video; the level's cakes are paid.
TEST(CampaignCommand, ALevelLostThreeTimesWithoutCakesIsSkippedByTheVideo) {
    const TempDirectory data("campaign-skip");
    const std::string exe = TARTWALL_EXE;
    std::ifstream in(std::string(TW_TEST_DATA) + "/save/progressed.json");
    nlohmann::json save = nlohmann::json::parse(in);
    save.update({{"oct_21_maxLevel", 21}, {"dec_21_maxLevel", 21}, {"jan_22_maxLevel", 20}, {"CupCakes", 0},
                 {"hascoineboost", false}, {"hasdropboost", false}, {"allowedSprayersToBuild", 1},
                 {"life_upg_1", false}, {"coin_upg_1", false}, {"coin_upg_2", false}, {"unlockedspray", false},
                 {"spraylv2", false}, {"tapUpgs", 0}});
    const std::string saveJson = data.path() + "/save.json";
    std::ofstream(saveJson) << save.dump();
    for (const char* file : {"Android_dependencies.ada", "AndroidDependencies.bin"})
        run(exe + " save write " + data.path() + "/" + file + " < " + saveJson);

    int code = -1;
    const std::string out = run(exe + " --campaign --data-dir " + data.path(), &code);
    const auto line = nlohmann::json::parse(out);
    EXPECT_EQ(code, 0) << out;
    EXPECT_EQ(line["campaign"], "completed");
    EXPECT_EQ(line["lostLevels"], nlohmann::json({{"jan_22_20", 3}}));
    EXPECT_EQ(line["skippedLevels"], nlohmann::json::array({"jan_22_20"}));
    EXPECT_EQ(line["adsWatched"], 3) << "two life boosts and the skip";
    EXPECT_EQ(line["cakesSpent"], 0);
    EXPECT_EQ(line["owned"]["cakes"], 4) << "the level's cakes for the win";
}

}  // namespace
