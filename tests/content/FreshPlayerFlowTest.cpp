// A newcomer's first session and the next one, as a player does it: from a
// fresh data directory the menu shows the first-run panel; the player closes
// it, opens level 1 of the current season, lets the autoplayer win it, goes
// back to the menu and finds level 2 open; after quitting and starting the
// program again on the same data directory, level 2 is still open.
#include "ContentTest.h"
#include "GameRun.h"

#include "app/Autoplayer.h"
#include "core/player_stats.h"
#include "level/Gmanager.h"
#include "platform/system/Log.h"
#include "platform/time/Random.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace tw {
namespace {

namespace fs = std::filesystem;

constexpr const char* firstRunPanel = "Canvas/FirstRun";
constexpr const char* level1 = "Canvas/SeasonCard/Jan/Levels/L1";
constexpr const char* level2 = "Canvas/SeasonCard/Jan/Levels/L2";
constexpr const char* level3 = "Canvas/SeasonCard/Jan/Levels/L3";
constexpr int levelFrames = 60 * 60 * 20;

class FreshPlayerFlowTest : public ContentTest<> {
protected:
    // The first run looks for a save file that is not there yet: the loader
    // logs that as "Error" (and then writes both files).
    bool tolerated(const LogLine& line) const override { return line.text == "Error"; }
};

TEST_F(FreshPlayerFlowTest, WinsTheFirstLevelAndKeepsLevelTwoOpenAcrossRuns) {
    {
        GameRun run(data);
        Random::InitState(11);
        Autoplayer::start();
        run.start("main_1");
        run.frames(2);
        ASSERT_TRUE(GameRun::shown(firstRunPanel));
        run.tap("Canvas/FirstRun/Window/Play");
        EXPECT_FALSE(GameRun::shown(firstRunPanel));
        EXPECT_FALSE(GameRun::interactable(level2));

        run.tap(level1);
        ASSERT_TRUE(run.waitForScene("jan_22_1"));
        ASSERT_TRUE(run.playUntilDecided(levelFrames));
        EXPECT_TRUE(Gmanager::GMInstance->gameWon);
        run.frames(2);
        run.tap("Canvas/GameOver/MainMenu");
        ASSERT_TRUE(run.waitForScene("main_1"));
        run.frames(2);
        EXPECT_FALSE(GameRun::shown(firstRunPanel));
        EXPECT_TRUE(GameRun::interactable(level2));
        EXPECT_FALSE(GameRun::interactable(level3));
    }  // quit
    GameRun again(data);
    again.start("main_1");
    again.frames(2);
    EXPECT_EQ(player_stats::jan_22_maxLevel, 2);
    EXPECT_FALSE(GameRun::shown(firstRunPanel));
    EXPECT_TRUE(GameRun::interactable(level2));
    EXPECT_FALSE(GameRun::interactable(level3));
}

}  // namespace
}  // namespace tw
