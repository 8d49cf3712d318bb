// The report on the end-of-level panel: the time taken, the coins earned,
// spent and got back, the paths ants reached the cake by, and every tower's
// kills and damage, the sold ones marked.
#include "core/LevelTally.h"
#include "level/LevelReport.h"
#include "tests/support/GameTest.h"

namespace tw::test {
namespace {

class LevelReportTest : public GameTest {};

TEST_F(LevelReportTest, TellsTheTimeTheCoinsThePathsAndEveryTower) {
    LevelTally::earned = 540;
    LevelTally::spent = 480;
    LevelTally::refunded = 90;
    LevelTally::arrivals = {2, 0, 1, 0};
    const std::vector<LevelReport::TowerLine> towers = {{"Slipper", 12, 140.4f, false}, {"Boot", 1, 60, true}};
    EXPECT_EQ(LevelReport::compose(192.4, towers),
              "Time taken: 3:12\n"
              "Coins: 540 earned, 480 spent, 90 back from sales\n"
              "Ants at the cake: 2 on path 1, 1 on path 3\n"
              "\nSlipper: 12 kills, 140 damage"
              "\nBoot (sold): 1 kill, 60 damage");
}

TEST_F(LevelReportTest, AQuietLevelSaysNoAntArrivedAndNoTowerWasBuilt) {
    EXPECT_EQ(LevelReport::compose(9.6, {}),
              "Time taken: 0:10\nCoins: 0 earned, 0 spent\nNo ant reached the cake\nNo towers built");
}

// A lost level skipped from its panel is won later: the report keeps the time
// the level was played, not the time the panel stood open.
TEST_F(LevelReportTest, TheTimeTakenStopsWhenTheLevelIsFirstDecided) {
    LevelTally::startedAt = 10;
    EXPECT_DOUBLE_EQ(LevelTally::decide(121), 111);
    EXPECT_DOUBLE_EQ(LevelTally::decide(342), 111);
    LevelTally::resetToDefaults();  // as a new level begins
    EXPECT_LT(LevelTally::decidedAt, 0);
}

}  // namespace
}  // namespace tw::test
