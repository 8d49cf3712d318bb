// Every shipped level, played headless from its build-list entry: the
// autoplayer wins it owning the upgrades the campaign showed a player owns
// by the end of its season (ownedAt below), and a run in which nothing is built (and
// nothing tapped) loses it. One CTest case per level, so they run in parallel.
#include "ContentTest.h"
#include "GameRun.h"

#include "CampaignOwned.h"

#include "app/Autoplayer.h"
#include "app/OwnedUpgrades.h"
#include "core/player_stats.h"
#include "level/Gmanager.h"
#include "platform/system/Log.h"
#include "platform/ui/Text.h"
#include "platform/time/Random.h"
#include "waves/waveSpawner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <fstream>
#include <map>

namespace tw {
namespace {

namespace fs = std::filesystem;
using ps = player_stats;

// What the player owns when they play a level: what the campaign
// (tartwall --campaign --seed 1) owned when it had won that level's season;
// for the gambit and the tournaments (which it does not play), what it owned
// at its end. CampaignCommandTest checks that the campaign still owns at
// least that much.
const OwnedUpgrades& ownedAt(const std::string& scene) {
    static const nlohmann::json table = CampaignOwned::read();
    static std::map<std::string, OwnedUpgrades> parsed;
    const std::string season = scene.substr(0, scene.rfind('_'));
    const nlohmann::json& seasons = table.at("seasons");
    const std::string key = seasons.contains(season) ? season : "end";
    if (!parsed.contains(key)) parsed[key] = OwnedUpgrades::fromJson(key == "end" ? table.at("end") : seasons.at(key));
    return parsed[key];
}

std::vector<std::string> shippedLevels() {
    nlohmann::json list;
    std::ifstream(TW_ASSET_DIR "/build.json") >> list;
    std::vector<std::string> levels;
    // The tutorial level waits for its pages to be read (TutorialContentTest).
    for (const auto& name : list.at("scenes"))
        if (name != "main_1" && name != "tutorial_1") levels.push_back(name);
    return levels;
}

// Long enough for the longest level many times over.
constexpr int maxFrames = 60 * 60 * 40;

class LevelContentTest : public ContentTest<::testing::TestWithParam<std::string>> {
protected:

    // Loads the level owning `owned`; the run's seed is fixed.
    void play(GameRun& run, const OwnedUpgrades& owned, bool autoplay) {
        Random::InitState(seed);
        owned.apply();
        if (autoplay) Autoplayer::start();
        run.start(GetParam());
        ASSERT_TRUE(run.playUntilDecided(maxFrames)) << GetParam() << " was still running";
    }

    static std::string summary() {
        const Gmanager& level = *Gmanager::GMInstance;
        return "waves " + std::to_string(level.waveS->waveIndex) + " of " + std::to_string(level.waveS->maxWave) +
               ", lives " + std::to_string(ps::lives) + ", coins " + std::to_string(ps::Money);
    }

    // The report the end-of-level panel shows.
    static std::string report() { return GameRun::find("Canvas/GameOver/Summary").GetComponent<Text>()->text; }

    static constexpr std::uint64_t seed = 20220101;
};

TEST_P(LevelContentTest, TheAutoplayerWinsIt) {
    GameRun run(data);
    const OwnedUpgrades& owned = ownedAt(GetParam());
    SCOPED_TRACE("owning " + owned.json().dump());
    play(run, owned, true);
    EXPECT_TRUE(Gmanager::GMInstance->gameWon) << summary();
    EXPECT_TRUE(report().starts_with("Time taken: ")) << report();
    EXPECT_NE(report().find(" kill"), std::string::npos) << report();
}

TEST_P(LevelContentTest, ARunWithoutBuildingLosesIt) {
    GameRun run(data);
    play(run, ownedAt(GetParam()), false);
    EXPECT_TRUE(Gmanager::GMInstance->gameLost) << summary();
    EXPECT_NE(report().find("\nAnts at the cake: "), std::string::npos) << report();
    EXPECT_TRUE(report().ends_with("No towers built")) << report();
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelContentTest, ::testing::ValuesIn(shippedLevels()),
                         [](const auto& info) { return info.param; });

// A player who has won the gambit before meets its second, harder spawner.
class GambitContentTest : public LevelContentTest {};

TEST_P(GambitContentTest, TheHarderSpawnerIsWonToo) {
    GameRun run(data);
    ps::gambitWinCount = 2;
    play(run, ownedAt("gambit_1"), true);
    EXPECT_EQ(Gmanager::GMInstance->waveS.get(), waveSpawner::WSInstance.get());
    EXPECT_EQ(Gmanager::GMInstance->waveS->gameObject().name(), "HardSpawner");
    EXPECT_TRUE(Gmanager::GMInstance->gameWon) << summary();
}

INSTANTIATE_TEST_SUITE_P(Shipped, GambitContentTest, ::testing::Values(std::string("gambit_1")),
                         [](const auto& info) { return info.param; });

// The tutorial's waves start once its pages are read: the autoplayer reads on
// through them (and the sign's panel, should it build on the sign) and wins.
class TutorialContentTest : public LevelContentTest {};

TEST_P(TutorialContentTest, TheAutoplayerReadsThePagesAndWinsIt) {
    GameRun run(data);
    play(run, ownedAt("jan_22_1"), true);
    EXPECT_TRUE(Gmanager::GMInstance->gameWon) << summary();
}

INSTANTIATE_TEST_SUITE_P(Shipped, TutorialContentTest, ::testing::Values(std::string("tutorial_1")),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tw
