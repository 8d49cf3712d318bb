// Scene loads behind the loading bar: by build index, by name, the random
// tournament, the tappable loader and the launch object.
#include "MenuTest.h"

#include "level/LoadingBar.h"
#include "menus/buttonMMQ_lvlLoader.h"
#include "menus/startG.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/input/Input.h"
#include "platform/system/Log.h"
#include "platform/time/Random.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

using namespace tw;

class LoadingTest : public MenuTest {
protected:
    Ref<GameObject> loading;
    Ref<Slider> bar;

    // Every call makes a new set and points `loading` and `bar` at it. The objects go with their
    // scene, so call it again after a scene change and do not keep the returned reference across
    // one.
    levelSelector& makeSelector() {
        levelSelector* selector = nullptr;
        batch([&] {
            loading = GameObject::Create("Loading");
            loading->SetActive(false);
            bar = GameObject::Create("Bar")->AddComponent<Slider>();
            selector = GameObject::Create("Menu")->AddComponent<levelSelector>();
            selector->LoadingUI = loading;
            selector->progressBar = bar;
        });
        return *selector;
    }
};

// The engine holds a load at 0.9 until the scene may activate; the bar reads
// full there. A load takes four frames: 0.225, 0.45, 0.675, 0.9.
TEST_F(LoadingTest, TheBarFollowsTheLoadScaledSoThatTheHoldPointIsFull) {
    makeSelector();
    auto* owner = GameObject::Create("Owner")->AddComponent<buttonMMQ_lvlLoader>();
    auto load = SceneManager::LoadSceneAsync("jan_22_1");
    // Without this the scene would change as soon as the load was ready, and the full bar could
    // not be observed.
    load->allowSceneActivation = false;
    owner->StartCoroutine(LoadingBar::follow(load, loading, bar, 0));
    // The routine shows the screen at once, before its first wait, so no frame is needed here.
    EXPECT_TRUE(loading->activeSelf());
    // The routine reads the progress the load had when the frame began.
    std::vector<std::pair<float, float>> seen;  // (progress before a frame, bar after it)
    // Six frames are more than the four a load takes, so the last sample is taken at the hold
    // point. Progress is read before the frame because that is the value the bar will show after
    // it.
    for (int i = 0; i < 6; ++i) {
        const float progress = load->progress();
        runFrames(1);
        seen.emplace_back(progress, bar->value());
    }
    for (auto [progress, value] : seen) EXPECT_FLOAT_EQ(value, LoadingBar::barValue(progress)) << progress;
    EXPECT_FLOAT_EQ(LoadingBar::barValue(0.45f), 0.5f);
    EXPECT_FLOAT_EQ(LoadingBar::barValue(0.9f), 1.0f);
    EXPECT_FLOAT_EQ(seen.back().second, 1.0f);
    EXPECT_EQ(activeScene(), "") << "held at 0.9, the scene does not change";
    load->allowSceneActivation = true;
    runUntilSceneChange();
    EXPECT_EQ(activeScene(), "jan_22_1");
}

TEST_F(LoadingTest, BarValuesOfLoadProgress) {
    // The bar is progress divided by 0.9, so 0.225 gives 0.25. Progress 1 would give about 1.11
    // and is limited to 1.
    const std::pair<float, float> cases[] = {{0, 0}, {0.225f, 0.25f}, {0.45f, 0.5f}, {0.9f, 1}, {1, 1}};
    for (auto [progress, expected] : cases) EXPECT_FLOAT_EQ(LoadingBar::barValue(progress), expected) << progress;
}

TEST_F(LoadingTest, LevelsLoadByBuildIndexAndByNameBehindTheLoadingScreen) {
    // The number is a position in the build list, where 43 is jan_22_3.
    makeSelector().loadLev(43);
    EXPECT_TRUE(loading->activeSelf());
    runUntilSceneChange();
    EXPECT_EQ(activeScene(), "jan_22_3");

    // The first selector went away with its scene, so a new one is needed.
    makeSelector().loadTut("dec_21_7");
    runUntilSceneChange();
    EXPECT_EQ(activeScene(), "dec_21_7");
}

TEST_F(LoadingTest, ALoadThatCannotHappenTakesTheLoadingScreenAwayAgain) {
    errorsExpected = true;
    makeSelector().loadTut("no_such_level");
    // The refusal takes a few frames to reach the routine, which then hides the screen; otherwise
    // the player would be stuck behind it.
    runFrames(3);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_TRUE(Log::contains("no_such_level"));
}

// r in [0, 7): 0..4 are tournaments 1..5, and 5 and 6 both tournament 6.
TEST_F(LoadingTest, TheTournamentDrawPicksTheLevel) {
    const char* expected[] = {"tournament_1", "tournament_2", "tournament_3", "tournament_4",
                              "tournament_5", "tournament_6", "tournament_6"};
    for (int r = 0; r < 7; ++r) {
        // One scripted value per round fixes the draw, and the new selector uses it up.
        Random::scriptInts({r});
        makeSelector().tourn_selection();
        runUntilSceneChange();
        EXPECT_EQ(activeScene(), expected[r]) << "draw " << r;
        // Leaves the tournament before the next round. Draws 5 and 6 load the same scene, so
        // without this the last round could pass on the name left by the one before.
        loadScene("oct_21_1");
    }
    EXPECT_FALSE(Log::contains("outside the range drawn from")) << "the draw is from [0, 7)";
}

TEST_F(LoadingTest, TheCoopSelectionAsksForTheCoopScene) {
    errorsExpected = true;  // the co-op level is not in this build list
    makeSelector().coop_multi_selection();
    runFrames(3);
    EXPECT_TRUE(Log::contains("multi_1"));
}

TEST_F(LoadingTest, TheTappableLoaderLoadsOnAReleaseOverItOnly) {
    makeSelector();
    buttonMMQ_lvlLoader* loader = nullptr;
    batch([&] {
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        auto* go = GameObject::Create("Sign", &canvas->transform());
        auto* r = go->AddComponent<RectTransform>();
        r->sizeDelta = {200, 100};
        go->AddComponent<Image>();
        loader = go->AddComponent<buttonMMQ_lvlLoader>();
        loader->nameOfLevelToLoad = "oct_21_2";
        loader->LoadingUI = loading;
        loader->progressBar = bar;
        loader->refreshRate = 0.1f;
    });
    // The pointer position is taken from the laid-out rectangle, so the test does not depend on
    // where the canvas puts the sign.
    const Rect r = loader->GetComponent<RectTransform>()->screenRect();
    const Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
    // The press is on the sign but the release is not, which must not count as a tap.
    Input::pointerDown(centre);
    Input::pointerUp({5, 5});  // released elsewhere
    runFrames(10);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_EQ(activeScene(), "");

    // Pressed and released at the same point, so this one loads.
    Input::tap(centre);
    runUntilSceneChange();
    EXPECT_EQ(activeScene(), "oct_21_2");
}

TEST_F(LoadingTest, TheLaunchObjectLogsAndLoadsNothing) {
    levelSelector& selector = makeSelector();
    // The message is logged on creation, before any frame. The selector is set, so the absence of
    // a load is not due to a missing reference.
    batch([&] { GameObject::Create("Launch")->AddComponent<startG>()->levS = &selector; });
    EXPECT_TRUE(Log::contains("Calling lvS"));
    runFrames(20);
    EXPECT_EQ(activeScene(), "");
    EXPECT_FALSE(loading->activeSelf());
}
