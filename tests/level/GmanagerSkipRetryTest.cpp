// Skipping a lost level (cakes or ad), retrying, and leaving the level.
#include "LevelTest.h"

#include "platform/ui/Slider.h"
#include "platform/time/Time.h"

using namespace tw;
using ps = player_stats;

namespace {

// Loses by way of CheckLives and not by setting flags, so the GameOver panel and its buttons are
// in their real state when a skip or retry follows.
void lose(Gmanager& gm) {
    ps::lives = 0;
    gm.CheckLives();
}

}  // namespace

// The price climbs by one with each skip and carries over to the next level: 3 cakes less 1 leaves
// 2, then 2 less 2 leaves 0, and the price ends at 3.
TEST_F(LevelTest, SkippingWithCakesCostsMoreEachTimeAndWinsTheLevel) {
    startLevel();
    ps::Cupcakes = 3;
    // Below the level's own progress value, so the rise to 6 shows that the skip went through the
    // normal win.
    ps::jan_22_maxLevel = 1;
    lose(gm());
    gm().skipL();
    EXPECT_EQ(ps::Cupcakes, 2);
    EXPECT_EQ(ps::skipCost, 2);
    EXPECT_TRUE(gm().gameWon);
    EXPECT_TRUE(shown("GameOver")) << "the panel shows the win";
    EXPECT_TRUE(shown("GameOver/NextLevel"));
    EXPECT_EQ(ps::jan_22_maxLevel, 6) << "a skipped level counts as won";

    startLevel();
    lose(gm());
    gm().skipL();
    EXPECT_EQ(ps::Cupcakes, 0);
    EXPECT_EQ(ps::skipCost, 3);
    EXPECT_TRUE(gm().gameWon);
}

TEST_F(LevelTest, SkippingWithoutEnoughCakesOffersTheAdOnlyAtTheLowestPrice) {
    struct Case {
        const char* name;
        int skipCost, watchedAds;
        std::string_view title;
        bool adOffered;
    };
    // The ad needs both the lowest price and ads left to watch. At price 1, 9 watched ads still
    // offer it and 10 do not. At price 2 it is refused even with none watched.
    const Case cases[] = {
        {"first skip, ads left", 1, 9, Gmanager::noCakesAdText, true},
        {"first skip, no ads left", 1, 10, Gmanager::noCakesText, false},
        {"after a skip in this run", 2, 0, Gmanager::noCakesText, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startLevel();
        ps::Cupcakes = 0;
        ps::skipCost = c.skipCost;
        ps::WatchedAds = c.watchedAds;
        lose(gm());
        gm().skipL();
        EXPECT_EQ(text("GameOver/Title"), c.title);
        EXPECT_EQ(shown("GameOver/WatchAd"), c.adOffered);
        EXPECT_FALSE(shown("GameOver/Skip"));
        EXPECT_FALSE(shown("GameOver/NextLevel"));
        EXPECT_TRUE(shown("GameOver"));
        EXPECT_FALSE(gm().gameWon);
        EXPECT_EQ(ps::Cupcakes, 0);
        // A refused skip must not raise the price, otherwise repeated presses would make the level
        // dearer and take the ad off the offer.
        EXPECT_EQ(ps::skipCost, c.skipCost);
    }
}

// The ad replaces the payment but not the rest of a skip: the reward of 3 is paid in full on top
// of 0 cakes, and the next skip price still goes from 1 to 2.
TEST_F(LevelTest, AFinishedSkipAdWinsWithTheFullRewardAndNoCakesCharged) {
    editLevel([](nlohmann::json& s) { fieldsOf(s, "Level", "Gmanager")["lvlIsCakeRewarded"] = true; });
    startLevel();
    ps::Cupcakes = 0;
    lose(gm());
    gm().SkipLViaAdd();
    EXPECT_TRUE(gm().gameWon);
    EXPECT_EQ(ps::Cupcakes, 3);
    EXPECT_EQ(ps::skipCost, 2);
}

TEST_F(LevelTest, SkipAdNotReadyOrFailedKeepsTheAdOnOffer) {
    struct Case {
        // A pointer to the method that reports the ad's result, so both outcomes run through the
        // same checks and differ in the title alone.
        void (Gmanager::*result)();
        std::string_view title;
    };
    for (const Case c : {Case{&Gmanager::SkipLAdNotR, Gmanager::adNotReadyText},
                         Case{&Gmanager::SkipLViaAddFailed, Gmanager::adFailedText}}) {
        SCOPED_TRACE(std::string(c.title));
        startLevel();
        ps::Money = 12;
        lose(gm());
        (gm().*c.result)();
        EXPECT_EQ(text("GameOver/Title"), c.title);
        EXPECT_TRUE(shown("GameOver/WatchAd"));
        EXPECT_FALSE(shown("GameOver/Skip"));
        EXPECT_FALSE(shown("GameOver/NextLevel"));
        EXPECT_EQ(text("GameOver/Coins"), "12");
        EXPECT_FALSE(gm().gameWon);
    }
}

// Reset_G uses up the boosts and saves before it looks at the price, so a refusal still costs the
// boosts. One cake is too little for the entry price of 2.
TEST_F(LevelTest, PaidRetryWithoutEnoughCakesShowsTheNoticeAndKeepsTheScene) {
    editLevel([](nlohmann::json& s) { fieldsOf(s, "Level", "Gmanager")["lvlIsPayedToEnter"] = true; });
    startLevel();
    ps::Cupcakes = 1;
    ps::hascoineboost = true;
    lose(gm());
    // Drops the writes made by the loss, so the count at the end belongs to Reset_G.
    files.writes.clear();
    // A reload creates a new level manager, so an unchanged address after some frames means that
    // the scene stayed.
    Gmanager* before = &gm();
    gm().Reset_G();
    runFor(0.1);
    EXPECT_EQ(&gm(), before) << "the level was not reloaded";
    EXPECT_TRUE(shown("CantRetry"));
    EXPECT_EQ(ps::Cupcakes, 1);
    EXPECT_FALSE(ps::hascoineboost) << "the boosts are used up before the refusal";
    EXPECT_EQ(writesOf(Ssystem::primary), 1);
}

// The entry price of 2 comes off the 3 cakes. Each of the two saves writes the primary and the
// backup once, which gives two writes per file.
TEST_F(LevelTest, PaidRetryChargesSavesTwiceAndReloadsTheLevel) {
    editLevel([](nlohmann::json& s) { fieldsOf(s, "Level", "Gmanager")["lvlIsPayedToEnter"] = true; });
    startLevel();
    ps::Cupcakes = 3;
    lose(gm());
    files.writes.clear();
    // Leaves the normal speed first, so the check after Reset_G shows that the speed is put back
    // before the scene is replaced.
    gm().speedUpx2();
    Gmanager* before = &gm();
    gm().Reset_G();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    // The reload takes effect with the next frame. Until then gm() would still be the old manager.
    engine.frame(frame);
    EXPECT_NE(&gm(), before) << "a new level manager";
    EXPECT_FALSE(Gmanager::gameEnded);
    EXPECT_EQ(ps::Cupcakes, 1);
    EXPECT_EQ(writesOf(Ssystem::primary), 2);
    EXPECT_EQ(writesOf(Ssystem::backup), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "level");
}

// With no cakes at all the retry goes through, so the price check must apply to paid levels alone.
TEST_F(LevelTest, FreeRetryReloadsWithoutCharging) {
    startLevel();
    ps::Cupcakes = 0;
    lose(gm());
    Gmanager* before = &gm();
    gm().Reset_G();
    engine.frame(frame);
    EXPECT_NE(&gm(), before);
    EXPECT_EQ(ps::Cupcakes, 0);
}

TEST_F(LevelTest, MainMenuButtonShowsTheLoadingBarAndLoadsTheMenu) {
    startLevel();
    ps::hascoineboost = true;
    gm().speedUpx2();
    gm().mainMenuButton();
    EXPECT_TRUE(shown("Loading"));
    EXPECT_FALSE(ps::hascoineboost);
    EXPECT_EQ(writesOf(Ssystem::primary), 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);

    // Starts below any bar value, so an empty bar passes the first comparison.
    float lastBar = -1;
    bool rose = false;
    // The scene is checked before each lookup because the bar belongs to the level and is gone
    // once the menu is active. The limit of 50 frames ends the test if the menu never loads.
    for (int i = 0; i < 50 && SceneManager::GetActiveScene().name == "level"; ++i) {
        const float bar = object("Loading/Bar").GetComponent<Slider>()->value();
        EXPECT_GE(bar, lastBar);
        EXPECT_LE(bar, 1.0f);
        // A bar stuck at zero would satisfy the two comparisons above, so some real progress is
        // required as well.
        rose = rose || bar > 0;
        lastBar = bar;
        engine.frame(frame);
    }
    EXPECT_TRUE(rose);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "main_1");
}

// Unlike the menu button and the retry, nextLevel saves without using up boosts, since the win has
// already consumed those of the finished level.
TEST_F(LevelTest, NextLevelLoadsTheFollowingBuildIndexAndKeepsTheBoosts) {
    startLevel();
    gm().gameIsWon();
    ps::hascoineboost = true;  // bought after the win, for the next level
    files.writes.clear();
    gm().nextLevel();
    EXPECT_EQ(writesOf(Ssystem::primary), 1);
    runFor(1.0);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "level_next");
    EXPECT_TRUE(ps::hascoineboost);
}

// Quit_L shares the speed reset and the boost use with the menu button, but it neither writes a
// save nor changes the scene.
TEST_F(LevelTest, QuitResetsTheSpeedAndUsesUpBoostsWithoutSavingOrLeaving) {
    startLevel();
    gm().slowdownx05();
    ps::hasdropboost = true;
    files.writes.clear();
    gm().Quit_L();
    // Gives a scene change the time to happen, so that its absence means something.
    runFor(0.1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(ps::hasdropboost);
    EXPECT_EQ(writesOf(Ssystem::primary), 0);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "level");
}

TEST_F(LevelTest, ALoadThatCannotHappenTakesTheLoadingPanelAwayAgain) {
    errorsExpected = true;  // the scene manager logs the unknown scene
    startLevel();
    Gmanager::MainMenuName = "no_such_scene";
    gm().mainMenuButton();
    // Long enough for the load to be tried and given up. The panel must not stay over a level that
    // is still being played.
    runFor(0.5);
    EXPECT_FALSE(shown("Loading"));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "level");
}
