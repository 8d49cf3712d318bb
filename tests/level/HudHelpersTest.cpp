// The small HUD helpers: counters, the menu's coin display, the auto-hiding
// panel, self-destruction, quitting, pointer-driven panels and deletion, the
// preferences wipe and the music picker.
#include "LevelTest.h"

#include "core/Updater.h"
#include "level/ButtonMMQ.h"
#include "level/Deleter.h"
#include "level/buttonMimic.h"
#include "level/distroy.h"
#include "level/fader.h"
#include "level/mixer.h"
#include "level/money_updater.h"
#include "level/quit_manager.h"
#include "level/resetAll.h"
#include "platform/system/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/input/Input.h"
#include "platform/physics/SphereCollider.h"
#include "platform/system/Log.h"
#include "platform/time/Random.h"
#include "platform/ui/Text.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <set>

using namespace tw;
using ps = player_stats;

namespace {

// An object that is set up while inactive, so its behaviours see their
// configured fields from their first hook on.
GameObject* inactive(const std::string& name) {
    GameObject* object = GameObject::Create(name);
    // Deactivating at once, before any component is added, is what holds the hooks back; the
    // caller fills in the fields and then calls SetActive(true).
    object->SetActive(false);
    return object;
}

Ref<Text> textOn(const std::string& name) { return GameObject::Create(name)->AddComponent<Text>(); }

// A tappable world object at the centre of the screen and one beside it,
// under a top-down camera; returns the centre one.
GameObject* tappableScene() {
    // The camera has to exist before pressAndRelease, which turns ground points into screen
    // points.
    GameObject::Create("Camera")->AddComponent<Camera>();
    GameObject* centre = GameObject::Create("Centre");
    centre->AddComponent<SphereCollider>()->setRadius(1);
    GameObject* beside = GameObject::Create("Beside");
    // With radius 1, this sphere covers x from 2 to 4 and the centre one x from -1 to 1. A release
    // at x = 3 therefore lands on another object, not just on empty ground.
    beside->transform().setPosition({3, 0, 0});
    beside->AddComponent<SphereCollider>()->setRadius(1);
    return centre;
}

// Presses at one ground point and releases at another, a frame each.
void pressAndRelease(Engine& engine, const Vec3& press, const Vec3& release) {
    Input::pointerDown(Input::screenPointOf(press));
    engine.frame(LevelTest::frame);
    Input::pointerUp(Input::screenPointOf(release));
    engine.frame(LevelTest::frame);
}

}  // namespace

TEST_F(LevelTest, InLevelCountersRefreshEveryPollingIntervalAndFreezeWhilePaused) {
    startLevel();
    EXPECT_EQ(text("Counters/Coins"), "200");
    EXPECT_EQ(text("Counters/Cakes"), "2");
    EXPECT_EQ(text("Counters/Lives"), "1");

    // The counters poll, so a changed value shows late: still 200 after 0.3 s, and 50 once 0.5 s
    // have passed in total.
    ps::Money = 50;
    runFor(0.3);
    EXPECT_EQ(text("Counters/Coins"), "200") << "not before the interval";
    runFor(0.2);
    EXPECT_EQ(text("Counters/Coins"), "50");

    gm().Pause();
    ps::Money = 60;
    // Four times the 0.5 s that was enough above, so a counter that kept polling through the pause
    // would already show 60.
    runFor(2.0);
    EXPECT_EQ(text("Counters/Coins"), "50");
    gm().unPause();
    runFor(0.5);
    EXPECT_EQ(text("Counters/Coins"), "60");

    ps::lives = 0;
    gm().CheckLives();
    // Set only after CheckLives has ended the level, so the 8 can reach the label only through a
    // later poll.
    ps::Cupcakes = 8;
    runFor(0.5);
    EXPECT_EQ(text("Counters/Cakes"), "8") << "it keeps running after the level ended";
}

TEST_F(LevelTest, MenuCoinDisplayShowsTheStartingCoinsOfTheOwnedUpgrade) {
    struct Case {
        bool coin1, coin2;
        const char* shown;
    };
    // The second upgrade's amount wins when both are owned (400, not 300), the first alone gives
    // 300, and with neither the plain startMoney of 250 is shown.
    for (const Case c : {Case{true, true, "400"}, Case{true, false, "300"}, Case{false, false, "250"}}) {
        SCOPED_TRACE(c.shown);
        // These flags are static and outlive the loop's objects, so each case sets both of them.
        ps::coin_upg_1 = c.coin1;
        ps::coin_upg_2 = c.coin2;
        GameObject* playerObject = inactive("Stats");
        auto* stats = playerObject->AddComponent<player_stats>();
        stats->startMoney = 250;
        stats->coin_upg_1_amount = 300;
        stats->coin_upg_2_amount = 400;
        playerObject->SetActive(true);
        auto* display = GameObject::Create("CoinDisplay")->AddComponent<money_updater>();
        display->coin_text = textOn("Coins");
        display->cakes_text = textOn("Cakes");
        display->ps = stats;
        engine.frame(frame);
        EXPECT_EQ(display->coin_text->text, c.shown);
        EXPECT_EQ(display->cakes_text->text, "2");
        Object::Destroy(&display->gameObject());
        engine.frame(frame);
    }
}

TEST_F(LevelTest, MenuCakeDisplayRefreshesEveryHalfSecond) {
    auto* display = GameObject::Create("CoinDisplay")->AddComponent<money_updater>();
    // The coin label and the stats reference stay unset here: the display has to work with a cake
    // label alone.
    display->cakes_text = textOn("Cakes");
    engine.frame(frame);
    ps::Cupcakes = 9;
    // 0.45 s stays just short of the half second, and the 0.1 s that follows carries the total
    // past it.
    runFor(0.45);
    EXPECT_EQ(display->cakes_text->text, "2");
    runFor(0.1);
    EXPECT_EQ(display->cakes_text->text, "9");
}

TEST_F(LevelTest, FaderHidesItsPanelAfterWholeTicksOfGameTime) {
    struct Case {
        float timeToFade;
        double hiddenAfter;
    };
    // With a ticker of 1 the time is rounded up to whole ticks: 2.5 s is used up only by the third
    // tick, so the panel hides at 3 s. A time of 0 hides it without waiting for a tick.
    for (const Case c : {Case{3, 3.0}, Case{2.5f, 3.0}, Case{0, 0.0}}) {
        SCOPED_TRACE(c.timeToFade);
        GameObject* panel = inactive("Notice");
        auto* group = panel->AddComponent<CanvasGroup>();
        auto* f = panel->AddComponent<fader>();
        // The fader sits on the panel it hides, so hiding also deactivates the fader itself;
        // showing the panel again has to restart its countdown.
        f->UIToFade = panel;
        f->cg = group;
        f->ticker = 1;
        f->timeToFade = c.timeToFade;
        // Starts away from 1, so the check for full alpha below proves that the fader restored it.
        group->alpha = 0.4f;
        panel->SetActive(true);
        // For a time of 0 there is no moment before hiding to check, and the run time would be
        // negative.
        if (c.hiddenAfter > 0) {
            runFor(c.hiddenAfter - 0.1);
            EXPECT_TRUE(panel->activeSelf());
        }
        runFor(0.15);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_FLOAT_EQ(group->alpha, 1) << "ready for the next showing";

        // Each showing counts down again.
        panel->SetActive(true);
        runFor(c.hiddenAfter + 0.15);
        EXPECT_FALSE(panel->activeSelf());
        Object::Destroy(panel);
        engine.frame(frame);
    }
}

TEST_F(LevelTest, DistroyRemovesItsObjectAfterItsTime) {
    GameObject* effect = inactive("Effect");
    effect->AddComponent<distroy>()->timeToDestory = 1.5f;
    effect->SetActive(true);
    // The Ref turns false once the object is destroyed, whereas the raw pointer could no longer be
    // used to ask.
    const Ref<GameObject> ref = effect;
    runFor(1.4);
    EXPECT_TRUE(ref);
    runFor(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(LevelTest, QuitManagerHidesItsPanelAndQuitsWithAGoodbye) {
    GameObject* canvas = GameObject::Create("QuitCanvas");
    auto* quit = GameObject::Create("Quit")->AddComponent<quit_manager>();
    quit->quit_canvas = canvas;
    engine.frame(frame);
    EXPECT_FALSE(canvas->activeSelf());
    EXPECT_FALSE(Application::isQuitRequested());
    quit->Quit_G();
    EXPECT_TRUE(Log::contains("Exiting Game, Have a good day!"));
    EXPECT_TRUE(Application::isQuitRequested());
}

TEST_F(LevelTest, DeleterRemovesItsItemOnClick) {
    GameObject* item = GameObject::Create("Item");
    auto* deleter = GameObject::Create("Deleter")->AddComponent<Deleter>();
    deleter->item = item;
    const Ref<GameObject> ref = item;
    deleter->ClickToDelete();
    engine.frame(frame);
    EXPECT_FALSE(ref);
}

TEST_F(LevelTest, ResetAllWipesThePreferencesButNotTheSaveFiles) {
    ps::Cupcakes = 17;
    // The wipe must find a real save on disk; without one the reload at the end would prove
    // nothing.
    ASSERT_TRUE(Ssystem::saveLocally());
    preferences->setString("RangeColor", "red");
    preferences->setInt("QualityI", 1);
    preferences->setInt("windowWidth", 900);
    GameObject::Create("Wipe")->AddComponent<resetAll>();
    engine.frame(frame);
    for (const char* key : {"stat", "RangeColor", "QualityI", "windowWidth"})
        EXPECT_FALSE(preferences->hasKey(key)) << key;

    // Clears the 17 from memory, so the value checked below can only come from the primary save
    // file, which must load even though the preferences were wiped.
    ps::resetToDefaults();
    EXPECT_EQ(Updater::loadAtProgramStart(), Updater::StartLoad::Primary);
    EXPECT_EQ(ps::Cupcakes, 17);
}

// The pick only changes what is heard, so it leaves the simulation's draws alone.
TEST_F(LevelTest, MixerPlaysARandomClipOfItsListWithoutTouchingTheSimulationsDraws) {
    const std::vector<AudioClip> clips = {"calm", "march", "storm"};
    std::set<AudioClip> heard;
    // Queues one simulation draw. A mixer picking through Random would use it up, and the Range
    // call at the end would no longer be sure to return 2.
    Random::scriptInts({2});
    // Twelve independent, even picks from three clips all agree only about once in 177,000 times,
    // so hearing more than one clip is a dependable check.
    for (int i = 0; i < 12; ++i) {
        GameObject* speaker = inactive("Speaker");
        auto* source = speaker->AddComponent<AudioSource>();
        auto* picker = speaker->AddComponent<mixer>();
        picker->source = source;
        picker->clips = clips;
        speaker->SetActive(true);
        // Checked without running a frame: activating the speaker must already have picked the
        // clip and started it.
        EXPECT_NE(std::find(clips.begin(), clips.end(), source->clip), clips.end()) << source->clip;
        EXPECT_TRUE(source->isPlaying());
        heard.insert(source->clip);
    }
    EXPECT_GT(heard.size(), 1u);
    EXPECT_EQ(Random::Range(0, 3), 2) << "the scripted draw is still the next one";
}

TEST_F(LevelTest, ButtonMMQShowsItsPanelWhenThePointerIsReleasedOverIt) {
    GameObject* centre = tappableScene();
    GameObject* panel = GameObject::Create("Panel");
    panel->SetActive(false);
    centre->AddComponent<ButtonMMQ>()->myUIToActivate = panel;
    engine.frame(frame);

    // The press is on the object both times; only the release point differs, so a panel that
    // opened on the press alone would fail here.
    pressAndRelease(engine, {0, 0, 0}, {3, 0, 0});
    EXPECT_FALSE(panel->activeSelf()) << "released elsewhere";
    pressAndRelease(engine, {0, 0, 0}, {0, 0, 0});
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(LevelTest, ButtonMimicDestroysItsTargetWhenThePointerIsReleasedOverIt) {
    GameObject* centre = tappableScene();
    const Ref<GameObject> target = GameObject::Create("Target");
    centre->AddComponent<buttonMimic>()->targetForDeletion = target;
    engine.frame(frame);

    pressAndRelease(engine, {0, 0, 0}, {3, 0, 0});
    EXPECT_TRUE(target);
    // No further frame is run, so the target must be gone by the end of the frame that handles the
    // release.
    pressAndRelease(engine, {0, 0, 0}, {0, 0, 0});
    EXPECT_FALSE(target);
}
