// The keyboard in a shipped level: Space pauses and resumes through the pause
// and resume buttons, Esc closes the pause panel, 1 and 3 pick the normal and
// fast speeds when the fast-forward control is on screen.
#include "GameRun.h"
#include "tests/support/TempDirectory.h"

#include "core/player_stats.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace tw {
namespace {

namespace fs = std::filesystem;

TEST(LevelKeys, SpaceEscapeAndTheSpeedKeysUseTheLevelsControls) {
    const TempDirectory scratch("level-keys");
    const fs::path data = scratch.dir();
    {
        GameRun run(data);
        player_stats::hasFastFw = true;
        run.start("jan_22_3");
        run.frames(60);
        const float normal = Time::timeScale();

        Input::pressKey("space");
        run.frames(2);
        EXPECT_EQ(Time::timeScale(), 0.0f);
        EXPECT_TRUE(GameRun::shown("Canvas/Pause"));

        Input::pressKey("escape");
        run.frames(2);
        EXPECT_EQ(Time::timeScale(), normal);
        EXPECT_FALSE(GameRun::shown("Canvas/Pause"));

        Input::pressKey("3");
        run.frames(2);
        EXPECT_GT(Time::timeScale(), normal);
        Input::pressKey("1");
        run.frames(2);
        EXPECT_EQ(Time::timeScale(), normal);
    }
    fs::remove_all(data);
}

}  // namespace
}  // namespace tw
