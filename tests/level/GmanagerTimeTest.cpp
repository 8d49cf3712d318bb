// Speeds, pause and the cold and hot modes with their overlay.
#include "LevelTest.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/time/Time.h"

#include <vector>

using namespace tw;
using ps = player_stats;

namespace {

// Runs frames until `seconds` of game time have passed.
void runGameTime(Engine& engine, double seconds) {
    // The tolerance keeps rounding in the summed frame times from adding a frame. Game time has to
    // be moving: under a pause the target would never be reached and the loop would not end.
    const double until = Time::time() + seconds;
    while (Time::time() < until - 1e-6) engine.frame(LevelTest::frame);
}

}  // namespace

TEST_F(LevelTest, SpeedButtonsKeepFiftyPhysicsStepsPerRealSecond) {
    struct Case {
        const char* name;
        void (Gmanager::*button)();
        float scale;
    };
    // The physics step is 0.02 times the scale. At 2.2 a step covers 0.044 game seconds, which
    // pass in 0.02 real seconds, so there are still 50 steps per real second.
    const Case cases[] = {{"normal", &Gmanager::normalSpeed, 1.0f},
                          {"fast forward", &Gmanager::speedUpx2, 2.2f},
                          {"slow motion", &Gmanager::slowdownx05, 0.55f},
                          {"cold", &Gmanager::coldMode, 0.45f},
                          {"hot", &Gmanager::HotMode, 2.45f}};
    // One level serves all rows, so each button has to set its speed outright. A button that
    // multiplied the current speed would fail from the second changed row on.
    startLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (gm().*c.button)();
        EXPECT_FLOAT_EQ(Time::timeScale(), c.scale);
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f * c.scale);
    }
}

TEST_F(LevelTest, FirstFrameRunsAtNormalSpeed) {
    // Stands for a speed left over from an earlier level, which the start has to clear together
    // with the physics step.
    Time::setTimeScale(2.2f);
    startLevel();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST_F(LevelTest, PauseFreezesTimeKeepsTheStepAndUnpauseRestoresTheSpeed) {
    startLevel();
    auto* build = GameObject::Create("Build")->AddComponent<buildManager>();
    gm().BM = build;
    // A default blueprint is enough, since what matters is whether a tower is chosen at all.
    build->turretToBuild = TurretBlueprint{};
    ps::Money = 77;
    gm().speedUpx2();
    gm().Pause();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    // Applying the usual rule at scale 0 would make the step zero, so Pause leaves it at the 0.044
    // of fast forward.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f * 2.2f) << "pause keeps the step";
    EXPECT_TRUE(shown("Pause"));
    EXPECT_EQ(text("Pause/Coins"), "77");
    EXPECT_FALSE(build->turretToBuild.has_value()) << "the chosen tower is dropped";

    const double frozen = Time::time();
    runFor(1.0);
    // Compared exactly, because a stopped clock must not advance by even a rounding error.
    EXPECT_EQ(Time::time(), frozen);

    gm().unPause();
    EXPECT_FALSE(shown("Pause"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 2.2f);
}

// The HUD's pause button can be pressed again while paused (the tutorial
// pauses too): the speed to return to stays the one before the first pause.
TEST_F(LevelTest, PausingTwiceStillResumesAtTheSpeedBefore) {
    using Step = void (Gmanager::*)();
    // Each row is a pair of pauses in a row. If the second one stored the current scale, it would
    // store 0 and unPause would leave the game frozen.
    const struct {
        const char* what;
        Step first, second;
    } cases[] = {
        {"Pause twice", &Gmanager::Pause, &Gmanager::Pause},
        {"tutorial pause, then Pause", &Gmanager::ppause, &Gmanager::Pause},
        {"Pause, then tutorial pause", &Gmanager::Pause, &Gmanager::ppause},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startLevel();
        gm().slowdownx05();
        (gm().*c.first)();
        (gm().*c.second)();
        gm().unPause();
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.55f);
        gm().Pause();  // a pause after the resume stores the speed anew
        // Choosing a speed during a pause sets time going again, so the Pause after it is a first
        // pause once more and has to store 1, not the older 0.55.
        gm().normalSpeed();
        gm().Pause();
        gm().unPause();
        EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    }
}

// ppause shares the stored speed with Pause, so unPause ends either one, but it leaves the panel
// closed and its figures unfilled.
TEST_F(LevelTest, TutorialPauseShowsNoPanelAndLeavesTheStatistics) {
    startLevel();
    gm().slowdownx05();
    ps::Money = 5;
    gm().ppause();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    EXPECT_FALSE(shown("Pause"));
    EXPECT_EQ(text("Pause/Coins"), "");
    gm().unPause();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.55f);
}

TEST_F(LevelTest, ColdAndHotModesShowTheirOverlay) {
    startLevel();
    gm().coldMode();
    EXPECT_TRUE(shown("Effect"));
    EXPECT_EQ(object("Effect").GetComponent<Image>()->sprite, "overlay_cold");
    EXPECT_FLOAT_EQ(object("Effect").GetComponent<CanvasGroup>()->alpha, 1);
    // Called while the cold mode is still on, so the newer mode must replace the picture of the
    // running one.
    gm().HotMode();
    EXPECT_EQ(object("Effect").GetComponent<Image>()->sprite, "overlay_hot");
}

// Steps up to just before the end of the 4.8 game seconds, then watches frame by frame while the
// overlay fades.
TEST_F(LevelTest, HotModeFadesTheOverlayInFourQuarterSecondStepsBackToNormalSpeed) {
    startLevel();
    gm().HotMode();
    runGameTime(engine, 4.8 - 0.05);
    ASSERT_FLOAT_EQ(Time::timeScale(), 2.45f) << "the mode lasts its full game time";

    // Record the overlay's alpha per frame until it is hidden.
    std::vector<float> alphas;
    double fadeStart = -1;
    for (int i = 0; i < 200 && shown("Effect"); ++i) {
        engine.frame(frame);
        // The return to scale 1 marks the start of the fade, so frames before it belong to the
        // mode itself and are skipped.
        if (Time::timeScale() != 1.0f) continue;
        if (fadeStart < 0) fadeStart = Time::time();
        const float alpha = object("Effect").GetComponent<CanvasGroup>()->alpha;
        // Keeps a value just when it changes, which reduces many frames to one entry per step. The
        // visibility is asked again because the last frame may have hidden the overlay.
        if (shown("Effect") && (alphas.empty() || alphas.back() != alpha)) alphas.push_back(alpha);
    }
    EXPECT_THAT(alphas, ::testing::ElementsAre(1.0f, 0.75f, 0.5f, 0.25f));
    EXPECT_FALSE(shown("Effect"));
    // Four steps of 0.25 seconds make 1 second. Two frames of slack allow for steps that end
    // between frames.
    EXPECT_NEAR(Time::time() - fadeStart, 1.0, 2 * frame);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

// When a mode runs out it must not override a speed the player picked meanwhile, and then the fade
// does not start either.
TEST_F(LevelTest, AModeEndingAfterThePlayerChoseASpeedLeavesSpeedAndOverlay) {
    struct Case {
        const char* name;
        void (Gmanager::*chosen)();
        float scale;
    };
    const Case cases[] = {{"normal", &Gmanager::normalSpeed, 1.0f},
                          {"fast forward", &Gmanager::speedUpx2, 2.2f},
                          {"slow motion", &Gmanager::slowdownx05, 0.55f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startLevel();
        gm().coldMode();
        (gm().*c.chosen)();
        // Goes past the 2.8 game seconds of the cold mode and a further 2, time enough for a whole
        // fade of 1 second if one had wrongly begun.
        runGameTime(engine, 2.8 + 2.0);
        EXPECT_FLOAT_EQ(Time::timeScale(), c.scale);
        EXPECT_TRUE(shown("Effect"));
        EXPECT_FLOAT_EQ(object("Effect").GetComponent<CanvasGroup>()->alpha, 1);
    }
}

// At scale 0.45 the 2.8 game seconds take about 6.2 real ones. The two runs stop at 2.75 and 2.85,
// one on each side of the end.
TEST_F(LevelTest, ColdModeLastsItsGameTimeNotItsRealTime) {
    startLevel();
    gm().coldMode();
    runGameTime(engine, 2.8 - 0.05);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.45f);
    runGameTime(engine, 0.1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(shown("Effect")) << "fading";
}

TEST_F(LevelTest, EffectOverlayStaysHiddenAtStartInLevelsWithSpecialAnts) {
    editLevel([](nlohmann::json& s) { fieldsOf(s, "Spawner", "waveSpawner")["summonSpecialAnts"] = true; });
    startLevel();
    EXPECT_FALSE(shown("Effect"));
}
