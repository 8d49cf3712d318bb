// Every shipped level, played headless from its build-list entry: the
// autoplayer wins it owning the upgrades a player plausibly has bought when
// they get there (the table below), and a run in which nothing is built (and
// nothing tapped) loses it. One CTest case per level, so they run in parallel.
#include "ContentTest.h"
#include "GameRun.h"

#include "app/Autoplayer.h"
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

namespace tw {
namespace {

namespace fs = std::filesystem;
using ps = player_stats;

// What the player owns when they reach a level. Cakes come from the levels
// that pay them; the shop turns them into these upgrades.
struct Owned {
    const char* when;
    bool coin1 = false, coin2 = false, life1 = false, life2 = false;
    bool spray = false, spray2 = false, spray3 = false;
    int sprayers = 1;
    int tapUpgrades = 0;
    bool decemberFinished = false;  // opens the gold bellows
    int cakes = 2;

    void apply() const {
        ps::coin_upg_1 = coin1;
        ps::coin_upg_2 = coin2;
        ps::life_upg_1 = life1;
        ps::life_upg_2 = life2;
        ps::unlockedspray = spray;
        ps::spraylv2 = spray2;
        ps::spraylv3 = spray3;
        ps::allowedSprayersToBuild = sprayers;
        ps::tapUpgs = tapUpgrades;
        ps::finishedMonthlyChallengesdec = decemberFinished;
        ps::Cupcakes = cakes;
    }
};

const Owned fresh{"levels 1-5 of a season: nothing bought yet"};
const Owned early{.when = "levels 6-10: the first coin upgrade", .coin1 = true, .cakes = 1};
const Owned middle{.when = "levels 11-15: coins, a life upgrade, the bug spray",
                   .coin1 = true, .life1 = true, .spray = true, .cakes = 1};
const Owned late{.when = "levels 16-20: better coins, spray level 2, a tap upgrade",
                 .coin2 = true, .life1 = true, .spray = true, .spray2 = true, .tapUpgrades = 1, .cakes = 2};
const Owned veteran{.when = "gambit and tournaments: every upgrade, December finished",
                    .coin2 = true, .life2 = true, .spray = true, .spray2 = true, .spray3 = true, .sprayers = 2,
                    .tapUpgrades = 2, .decemberFinished = true, .cakes = 6};

const Owned& ownedAt(const std::string& scene) {
    const std::size_t underscore = scene.rfind('_');
    const bool season = scene.rfind("gambit", 0) != 0 && scene.rfind("tournament", 0) != 0;
    if (!season) return veteran;
    const int n = std::stoi(scene.substr(underscore + 1));
    return n <= 5 ? fresh : n <= 10 ? early : n <= 15 ? middle : late;
}

std::vector<std::string> shippedLevels() {
    nlohmann::json list;
    std::ifstream(TW_ASSET_DIR "/build.json") >> list;
    std::vector<std::string> levels;
    for (const auto& name : list.at("scenes"))
        if (name != "main_1") levels.push_back(name);
    return levels;
}

// Long enough for the longest level many times over.
constexpr int maxFrames = 60 * 60 * 40;

class LevelContentTest : public ContentTest<::testing::TestWithParam<std::string>> {
protected:

    // Loads the level owning `owned`; the run's seed is fixed.
    void play(GameRun& run, const Owned& owned, bool autoplay) {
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
    const Owned& owned = ownedAt(GetParam());
    SCOPED_TRACE(owned.when);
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
    play(run, veteran, true);
    EXPECT_EQ(Gmanager::GMInstance->waveS.get(), waveSpawner::WSInstance.get());
    EXPECT_EQ(Gmanager::GMInstance->waveS->gameObject().name(), "HardSpawner");
    EXPECT_TRUE(Gmanager::GMInstance->gameWon) << summary();
}

INSTANTIATE_TEST_SUITE_P(Shipped, GambitContentTest, ::testing::Values(std::string("gambit_1")),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tw
