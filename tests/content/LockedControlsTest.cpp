// What a player sees of the controls they cannot use yet, and the keyboard
// of the palette, the tower panel and the menu, in the shipped scenes: every
// locked control shows its lock with the reason that applies to it, the kind
// chosen to build and the active speed are marked, and Esc on the menu asks
// before quitting.
#include "GameRun.h"

#include "core/player_stats.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/system/Application.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace tw {
namespace {

namespace fs = std::filesystem;
using ps = player_stats;

class LockedControls : public ::testing::Test {
protected:
    void SetUp() override { fs::remove_all(data); }
    void TearDown() override { fs::remove_all(data); }
    static std::string reason(const std::string& control) {
        return GameRun::find(control + "/Lock/Reason").GetComponent<Text>()->text;
    }
    void press(const char* key, GameRun& run) {
        Input::pressKey(key);
        run.frames(2);
    }
    const fs::path data = fs::temp_directory_path() / ("tartwall-locks-" + std::to_string(::getpid()));
};

TEST_F(LockedControls, ThePaletteAndTheSpeedsSayWhatOpensThem) {
    GameRun run(data);
    run.start("jan_22_3");
    run.frames(3);
    struct Case {
        const char* card;
        bool locked;
        const char* reason;
    };
    for (const Case& c : {Case{"Slipper", false, ""}, Case{"Boot", false, ""}, Case{"Spray", true, "Buy it in the shop"},
                          Case{"TapBellows", true, "Finish December 2021"}}) {
        const std::string card = std::string("Canvas/Palette/") + c.card;
        EXPECT_EQ(GameRun::shown(card + "/Lock"), c.locked) << c.card;
        if (c.locked) {
            EXPECT_EQ(reason(card), c.reason) << c.card;
        }
    }
    // Without the speed upgrades slow motion and fast forward are locked, with
    // their reason; normal speed is never locked: it is the speed the level runs at.
    for (const char* speed : {"Slow", "Fast"}) {
        const std::string button = std::string("Canvas/HUD/Speed/") + speed;
        EXPECT_TRUE(GameRun::shown(button + "/Lock")) << speed;
        EXPECT_EQ(reason(button), "Buy in shop");
    }
    EXPECT_THROW(GameRun::find("Canvas/HUD/Speed/Normal/Lock"), std::exception);
    EXPECT_TRUE(GameRun::shown("Canvas/HUD/Speed/Normal/Mark"));

    // A palette key chooses its kind and the card shows the choice; a click on
    // a locked card drops the choice instead of keeping the previous one.
    press("w", run);
    EXPECT_TRUE(GameRun::shown("Canvas/Palette/Boot/Selected"));
    EXPECT_FALSE(GameRun::shown("Canvas/Palette/Slipper/Selected"));
    run.tap("Canvas/Palette/Spray");
    run.frames(1);
    EXPECT_FALSE(GameRun::shown("Canvas/Palette/Boot/Selected"));
}

TEST_F(LockedControls, BoughtUpgradesOpenTheirControlsAndTheActiveSpeedIsMarked) {
    GameRun run(data);
    ps::hasFastFw = true;
    ps::unlockedspray = true;
    run.start("jan_22_3");
    run.frames(3);
    EXPECT_FALSE(GameRun::shown("Canvas/Palette/Spray/Lock"));
    EXPECT_TRUE(GameRun::shown("Canvas/HUD/Speed/Slow/Lock"));
    EXPECT_FALSE(GameRun::shown("Canvas/HUD/Speed/Fast/Lock"));
    EXPECT_TRUE(GameRun::shown("Canvas/HUD/Speed/Normal/Mark"));
    press("3", run);
    EXPECT_TRUE(GameRun::shown("Canvas/HUD/Speed/Fast/Mark"));
    EXPECT_FALSE(GameRun::shown("Canvas/HUD/Speed/Normal/Mark"));
}

TEST_F(LockedControls, LevelButtonsLockBeyondTheProgressAndMarkWonLevels) {
    {
        GameRun run(data);
        ps::jan_22_maxLevel = 3;
        run.start("main_1");
        run.frames(3);
    }
    GameRun run(data);
    run.start("main_1");
    run.frames(3);
    const std::string levels = "Canvas/SeasonCard/Jan/Levels/L";
    struct Case {
        int level;
        bool won, locked;
    };
    for (const Case& c : {Case{1, true, false}, Case{2, true, false}, Case{3, false, false}, Case{4, false, true}}) {
        const std::string button = levels + std::to_string(c.level);
        EXPECT_EQ(GameRun::shown(button + "/Won"), c.won) << c.level;
        EXPECT_EQ(GameRun::shown(button + "/Lock"), c.locked) << c.level;
    }
    EXPECT_EQ(reason(levels + "4"), "Win level 3 first");
}

TEST_F(LockedControls, EscapeOnTheMenuAsksBeforeQuittingAndClosesTheOpenPanel) {
    GameRun run(data);
    run.start("main_1");
    run.frames(3);
    if (GameRun::shown("Canvas/FirstRun")) press("escape", run);  // a first run greets first
    EXPECT_FALSE(GameRun::shown("Canvas/FirstRun"));
    press("escape", run);
    EXPECT_TRUE(GameRun::shown("Canvas/QuitConfirm"));
    press("escape", run);
    EXPECT_FALSE(GameRun::shown("Canvas/QuitConfirm"));
    EXPECT_FALSE(Application::isQuitRequested());

    run.tap("Canvas/Band/Quit");
    EXPECT_TRUE(GameRun::shown("Canvas/QuitConfirm"));
    run.tap("Canvas/QuitConfirm/Window/Leave");
    EXPECT_TRUE(Application::isQuitRequested());
}

}  // namespace
}  // namespace tw
