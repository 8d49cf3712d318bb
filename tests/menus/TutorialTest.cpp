// The tutorial's pages and helpers, built in code: the pages turn until the
// last, then continue closes the panel; a page listed in specialDs shows its
// extra object only on that page; the golden ant comes after 40 s of game
// time; the extra panel pauses the level on the first tap only and resumes
// it; winning the tutorial level marks the tutorial played, and the menu's
// hint plays until then.
#include "MenuTest.h"

#include "level/Gmanager.h"
#include "menus/TutorialScript.h"
#include "menus/tutChecker.h"
#include "menus/tutGoldSpawner.h"
#include "menus/tutorialAdditional.h"
#include "platform/render/Animator.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/Text.h"
#include "towers/buildManager.h"
#include "waves/waveSpawner.h"

using namespace tw;
using ps = player_stats;

// Builds small tutorial scenes in code, drives their scripts through the calls a button or a tap
// would make, and checks what is then shown, enabled or saved. Every scene is wired inside a
// batch, and a frame is run before the checks, so the scripts have their references when they
// first run. The two helpers return references to components owned by the engine's objects, not by
// the fixture. Time scale, the played flag and the level instance are static state, so the order
// of steps within a test matters.
class TutorialTest : public MenuTest {
protected:
    // A tutorial panel with `pages` and `extras` extra objects, all shown as the scene left them.
    TutorialScript& tutorial(std::vector<tutorialPanelBluePrint> pages, int extras = 0) {
        TutorialScript* script = nullptr;
        batch([&] {
            GameObject* canvas = GameObject::Create("TutorialCanvas");
            // The canvas starts hidden, so a test that finds it active knows the script opened it.
            canvas->SetActive(false);
            script = GameObject::Create("Tutorial")->AddComponent<TutorialScript>();
            script->TutorialCanvas = Ref<GameObject>(canvas);
            script->page_Text = Ref<Text>(GameObject::Create("PageText")->AddComponent<Text>());
            script->imgLoc = Ref<Image>(GameObject::Create("Picture")->AddComponent<Image>());
            script->nextB = Ref<Button>(GameObject::Create("Next")->AddComponent<Button>());
            script->continueB = Ref<Button>(GameObject::Create("Continue")->AddComponent<Button>());
            script->Timg = "tutorial_plain";
            script->panelItem = std::move(pages);
            for (int i = 0; i < extras; ++i)
                script->imgs.emplace_back(GameObject::Create("Extra" + std::to_string(i)));
        });
        // The first page is already up when this returns; whatever a test sets on the script
        // afterwards can only affect later pages.
        runFrames(1);
        return *script;
    }
    // Reads each object's own active flag in the order of imgs, so position i in the result stands
    // for extra object i.
    static std::vector<bool> extrasShown(const TutorialScript& t) {
        std::vector<bool> shown;
        for (const Ref<GameObject>& o : t.imgs) shown.push_back(o->activeSelf());
        return shown;
    }
    Gmanager& level(bool tutorialLevel) {
        Gmanager* manager = nullptr;
        batch([&] {
            manager = GameObject::Create("Level")->AddComponent<Gmanager>();
            // Set before the first frame, so the level never runs a frame with the wrong kind.
            manager->levelIsTutorial = tutorialLevel;
        });
        runFrames(1);
        return *manager;
    }
};

TEST_F(TutorialTest, AOnePageTutorialGivesWayToContinueOnTheFirstNext) {
    TutorialScript& t = tutorial({{false, {}, "Build towers beside the path."}});
    EXPECT_TRUE(t.TutorialCanvas->activeSelf());
    EXPECT_EQ(t.page_Text->text, "Build towers beside the path.");
    EXPECT_TRUE(t.nextB->interactable);
    EXPECT_FALSE(t.continueB->interactable);
    // With a single page there is nothing to turn to, so the first Next swaps which button is
    // usable and leaves the text alone.
    t.Nextbutton();
    EXPECT_FALSE(t.nextB->interactable);
    EXPECT_TRUE(t.continueB->interactable);
    EXPECT_EQ(t.page_Text->text, "Build towers beside the path.") << "the last page stays";
    t.continuee();
    EXPECT_FALSE(t.TutorialCanvas->activeSelf());
}

TEST_F(TutorialTest, AnExtraObjectShowsOnItsOwnPageOnlyAndEntriesBeyondTheListsAreSkipped) {
    TutorialScript& t = tutorial({{true, "page_a", "A"}, {true, "page_b", "B"}, {false, {}, "C"}}, 2);
    // Entries count pages from zero and also index imgs: entry 1 is the second page and shows
    // imgs[1]. Entry 2 names a real page but imgs holds only two objects, 9 is beyond both lists,
    // and -1 matches no page. The list is filled after the first page was shown, which is why both
    // extras are still visible at the next check.
    t.specialDs = {1, 2, 9, -1};  // pages 2 and 9 have no extra object
    EXPECT_EQ(extrasShown(t), (std::vector<bool>{true, true})) << "the first page keeps the scene's state";
    t.Nextbutton();
    EXPECT_EQ(extrasShown(t), (std::vector<bool>{false, true}));
    EXPECT_EQ(t.imgLoc->sprite, "page_b");
    EXPECT_EQ(t.page_Text->text, "B");
    // Page 2 is listed but has no object of its own; the extra of page 1 must still be hidden on
    // leaving it.
    t.Nextbutton();
    EXPECT_EQ(extrasShown(t), (std::vector<bool>{false, false}));
    EXPECT_EQ(t.imgLoc->sprite, "tutorial_plain") << "a page without a picture shows Timg";
    EXPECT_EQ(t.page_Text->text, "C");
    // The third page is the last, so this Next turns nothing and only unlocks continue.
    t.Nextbutton();
    EXPECT_TRUE(t.continueB->interactable);
}

TEST_F(TutorialTest, AnEmptyTutorialOnlyOffersContinue) {
    TutorialScript& t = tutorial({});
    EXPECT_EQ(t.page_Text->text, "");
    // With no pages the first Next must already count as being on the last one, without reading a
    // page that does not exist.
    t.Nextbutton();
    EXPECT_TRUE(t.continueB->interactable);
}

TEST_F(TutorialTest, TheGoldenAntComesAfterFortySecondsOfGameTime) {
    tutGoldSpawner* spawner = nullptr;
    batch([&] {
        GameObject* ant = GameObject::Create("GoldAnt");
        ant->SetActive(false);
        spawner = GameObject::Create("Gold")->AddComponent<tutGoldSpawner>();
        spawner->GoldAnt = Ref<GameObject>(ant);
    });
    runFrames(1);
    // The countdown starts with this call, so the frames run before it do not count towards the 40
    // seconds.
    spawner->startCorot();
    Time::setTimeScale(0);
    // At 0.02 s a frame this is 10 s of real time. Were it counted, the total after the next run
    // would be 49 s and the ant would be out too early.
    runFrames(500);  // a pause does not count
    Time::setTimeScale(2);
    // 975 frames of 0.02 s at double speed make 39 s. The 30 frames after the check add 1.2 s and
    // pass the 40 s mark. Unscaled, all 1505 frames come to only 30.1 s, so a timer on real time
    // would fail the last check.
    runFrames(975);  // 39 s of game time
    EXPECT_FALSE(spawner->GoldAnt->activeSelf());
    runFrames(30);
    EXPECT_TRUE(spawner->GoldAnt->activeSelf());
}

TEST_F(TutorialTest, TheExtraPanelPausesOnTheFirstTapOnlyAndResumesAtTheSpeedBefore) {
    Gmanager& manager = level(true);
    tutorialAdditional* extra = nullptr;
    batch([&] {
        // The panel is created active; the check after the first frame shows that the script hides
        // it.
        GameObject* panel = GameObject::Create("AdditionalUI");
        extra = GameObject::Create("Sign")->AddComponent<tutorialAdditional>();
        extra->GM = Ref<Gmanager>(&manager);
        extra->AdditionalUI = Ref<GameObject>(panel);
    });
    runFrames(1);
    EXPECT_FALSE(extra->AdditionalUI->activeSelf());
    // The speed is changed before the tap so that resume has to bring back the level's current
    // speed.
    manager.speedUpx2();
    extra->OnPointerUp(PointerEvent{});
    EXPECT_TRUE(extra->clicked);
    EXPECT_TRUE(extra->AdditionalUI->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    extra->resume();
    EXPECT_FALSE(extra->AdditionalUI->activeSelf());
    EXPECT_EQ(Time::timeScale(), manager.speedup_time_1);
    // clicked stays set after resume, so this tap must neither reopen the panel nor stop time.
    extra->OnPointerUp(PointerEvent{});
    EXPECT_FALSE(extra->AdditionalUI->activeSelf());
    EXPECT_EQ(Time::timeScale(), manager.speedup_time_1) << "the second tap does not pause";
}

TEST_F(TutorialTest, WinningTheTutorialLevelMarksTheTutorialPlayedAndSavesIt) {
    // The ordinary level goes first: nothing in the loop clears playedTut, so a flag set by the
    // tutorial level could carry over into the other case.
    for (const bool tutorialLevel : {false, true}) {
        level(tutorialLevel).gameIsWon();
        EXPECT_EQ(ps::playedTut, tutorialLevel);
        const std::optional<Structure> saved = Ssystem::LD(Ssystem::primary);
        // Stops the test here if nothing was saved, since the next line dereferences the optional.
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->playedTut, tutorialLevel);
        // The level object of this pass is not destroyed, so the static pointer is cleared before
        // the next pass creates another Gmanager.
        Gmanager::GMInstance = nullptr;
    }
}

TEST_F(TutorialTest, TheHintAnimatesUntilTheTutorialHasBeenPlayed) {
    for (const bool played : {false, true}) {
        // Set before the checker exists, so it sees the right value in whichever hook it reads the
        // flag.
        ps::playedTut = played;
        Animator* animator = nullptr;
        batch([&] {
            animator = GameObject::Create("TutorialEntry")->AddComponent<Animator>();
            // The checker sits on a different object from the animator and reaches it only through
            // anim.
            GameObject::Create("Hint")->AddComponent<tutChecker>()->anim = Ref<Animator>(animator);
        });
        runFrames(1);
        EXPECT_EQ(animator->enabled(), !played) << "played " << played;
    }
}
