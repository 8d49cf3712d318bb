// The pause panel of a shipped level covers the HUD under it: while paused,
// a press on the HUD's pause button lands on the panel's shade, and Resume
// returns to the speed the level had.
#include "GameRun.h"

#include "core/player_stats.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace tw {
namespace {

namespace fs = std::filesystem;

TEST(PausePanel, BlocksTheHudUnderItAndResumesAtTheSpeedBefore) {
    const fs::path data = fs::temp_directory_path() / ("tartwall-pause-panel-" + std::to_string(::getpid()));
    fs::remove_all(data);
    {
        GameRun run(data);
        player_stats::hasFastFw = true;  // the speed buttons are live
        run.start("jan_22_1");
        run.frames(60);
        const float normal = Time::timeScale();
        ASSERT_GT(normal, 0.0f);

        run.tap("Canvas/HUD/PauseButton");
        EXPECT_TRUE(GameRun::shown("Canvas/Pause"));
        EXPECT_EQ(Time::timeScale(), 0.0f);
        ASSERT_TRUE(GameRun::interactable("Canvas/HUD/Speed/Fast"));
        run.tap("Canvas/HUD/Speed/Fast");  // under the panel's shade now
        run.tap("Canvas/HUD/PauseButton");
        EXPECT_TRUE(GameRun::shown("Canvas/Pause"));
        EXPECT_EQ(Time::timeScale(), 0.0f) << "the level does not run behind the pause panel";

        run.tap("Canvas/Pause/Resume");
        EXPECT_FALSE(GameRun::shown("Canvas/Pause"));
        EXPECT_EQ(Time::timeScale(), normal);
    }
    fs::remove_all(data);
}

}  // namespace
}  // namespace tw
