// A new player takes the tutorial the first-run window offers: the shipped
// tutorial level holds its waves while the pages are read, the continue
// button starts them, the sign beside the road pauses the level once for its
// panel, the golden ant comes 40 s into play, and winning the level marks the
// tutorial played, which the next run of the program remembers.
#include "ContentTest.h"
#include "GameRun.h"

#include "app/Autoplayer.h"
#include "core/player_stats.h"
#include "level/Gmanager.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"
#include "waves/waveSpawner.h"

namespace tw {
namespace {

constexpr int maxFrames = 60 * 60 * 10;
const std::string window = "Canvas/Tutorial/Window";

void tapWorld(GameRun& run, std::string_view path) {
    Input::tapWorld(GameRun::find(path).transform().position());
    run.frames(1);
}

using TutorialFlow = ContentTest<>;

TEST_F(TutorialFlow, TheFirstRunOffersTheTutorialAndWinningItMarksItPlayed) {
    {
        GameRun run(data);
        run.start("main_1");
        run.frames(2);
        ASSERT_TRUE(GameRun::shown("Canvas/FirstRun"));
        run.tap("Canvas/FirstRun/Window/Tutorial");
        ASSERT_TRUE(run.waitForScene("tutorial_1"));
        run.frames(600);
        EXPECT_TRUE(GameRun::shown("Canvas/Tutorial"));
        EXPECT_EQ(waveSpawner::WSInstance->waveIndex, 0) << "no wave while the pages are read";
        EXPECT_FALSE(waveSpawner::WSInstance->countDownToStart);
        EXPECT_FALSE(GameRun::interactable(window + "/Continue"));
        for (int page = 0; page < 5; ++page) run.tap(window + "/Next");
        EXPECT_FALSE(GameRun::interactable(window + "/Next"));
        ASSERT_TRUE(GameRun::interactable(window + "/Continue"));
        run.tap(window + "/Continue");
        EXPECT_FALSE(GameRun::shown("Canvas/Tutorial"));
        EXPECT_TRUE(Gmanager::GMInstance->tutorialFinished);

        tapWorld(run, "Sign");
        EXPECT_TRUE(GameRun::shown("Canvas/TutorialSign"));
        EXPECT_EQ(Time::timeScale(), 0.0f);
        Input::pressKey("escape");
        run.frames(1);
        EXPECT_FALSE(GameRun::shown("Canvas/TutorialSign")) << "Esc (or its Resume button) goes back to the game";
        EXPECT_EQ(Time::timeScale(), 1.0f);
        tapWorld(run, "Sign");
        EXPECT_FALSE(GameRun::shown("Canvas/TutorialSign")) << "the sign's panel comes once";

        run.frames(60 * 39);
        EXPECT_FALSE(GameRun::shown("GoldAnt"));
        run.frames(60 * 2);
        EXPECT_TRUE(GameRun::shown("GoldAnt"));

        Random::InitState(3);
        Autoplayer::start();
        ASSERT_TRUE(run.playUntilDecided(maxFrames));
        ASSERT_TRUE(Gmanager::GMInstance->gameWon) << "a new player can win the tutorial";
        EXPECT_TRUE(player_stats::playedTut);
    }
    GameRun run(data);
    run.start("main_1");
    run.frames(2);
    EXPECT_FALSE(GameRun::shown("Canvas/FirstRun"));
    EXPECT_TRUE(player_stats::playedTut) << "kept in the save";
}

}  // namespace
}  // namespace tw
