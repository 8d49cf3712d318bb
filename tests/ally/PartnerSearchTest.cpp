// The partner search in the menu and the connection watch in the co-op level,
// on two small scenes with the search's message box.

#include "TestProbe.h"
#include "ally/multiPlayerSceneManager.h"
#include "level/Gmanager.h"
#include "platform/system/Application.h"
#include "platform/time/Random.h"
#include "services/probe/Connectivity.h"
#include "tests/support/GameFixture.h"

#include <fstream>

namespace tw {
namespace {

namespace fs = std::filesystem;

// The nested braces matter: nlohmann::json reads a list of string-keyed pairs as an object, so the
// extra pair of braces makes "behaviours" an array holding one object.
nlohmann::json textObject(const std::string& name) {
    return {{"name", name}, {"behaviours", {{{"type", "Text"}}}}};
}

// Both scenes use this same tree, so a path such as "Canvas/Search/Title" finds its object in the
// menu and in the level alike.
nlohmann::json messageBox() {
    return {{"name", "Canvas"},
            {"children",
             {{{"name", "Menu"}},
              {{"name", "Loading"}},
              {{"name", "Search"},
               {"children", {textObject("Title"), textObject("Sub"), {{"name", "Button"}, {"children", {textObject("Caption")}}}}}}}}};
}

// The fields name their targets by object path, so they have to match the names in messageBox()
// and the "Selector" object that fillAssets() puts in each scene.
nlohmann::json searchManager(bool inLevel) {
    nlohmann::json fields = {{"url", {"http://probe.invalid/"}},         {"MainMenuUi", "Canvas/Menu"},
                             {"loadingUI", "Canvas/Loading"},             {"searchingUI", "Canvas/Search"},
                             {"mainbutton", "Canvas/Search/Button"},      {"bigText", "Canvas/Search/Title"},
                             {"smallText", "Canvas/Search/Sub"},          {"buttonText", "Canvas/Search/Button/Caption"},
                             {"LS", "Selector"}};
    // The menu scene has no "Level" object, so there GM is left out altogether.
    if (inLevel) fields["GM"] = "Level";
    return {{"name", "Connection"}, {"behaviours", {{{"type", "multiPlayerSceneManager"}, {"fields", fields}}}}};
}

class PartnerSearchTest : public GameFixture {
public:
    PartnerSearchTest() : GameFixture("partner-search", 5) {}

    void fillAssets(const fs::path& assets) override {
        fs::create_directories(assets / "scenes");
        std::ofstream(assets / "build.json") << nlohmann::json{{"scenes", {"main_1", "multi_1"}}}.dump();
        const nlohmann::json selector = {{"name", "Selector"}, {"behaviours", {{{"type", "levelSelector"}}}}};
        const nlohmann::json menu = {{"objects", {selector, searchManager(false), messageBox()}}};
        // The level differs from the menu in its Gmanager, marked as multiplayer, and in the
        // "Watch" object, whose checker points at the same "Connection" object that search()
        // returns.
        const nlohmann::json level = {
            {"objects",
             {{{"name", "Level"}, {"behaviours", {{{"type", "Gmanager"}, {"fields", {{"lvlIsMultiPlayer_tovik", true}}}}}}},
              selector, searchManager(true), messageBox(),
              {{"name", "Watch"},
               {"behaviours", {{{"type", "appMultiplayerStatChecker"}, {"fields", {{"MPSM", "Connection"}}}}}}}}}};
        std::ofstream(assets / "scenes" / "main_1.json") << menu.dump();
        std::ofstream(assets / "scenes" / "multi_1.json") << level.dump();
    }

    void SetUp() override {
        GameFixture::SetUp();
        auto owned = std::make_unique<TestProbe>();
        // Ownership moves to Connectivity on the next line, so the raw pointer is taken first.
        // Tests steer the probe through it and must not use it after the reset in TearDown().
        probe = owned.get();
        Connectivity::use(std::move(owned));
    }
    void TearDown() override {
        Connectivity::reset();
        GameFixture::TearDown();
    }

    multiPlayerSceneManager& search() { return *object("Connection").GetComponent<multiPlayerSceneManager>(); }
    std::string scene() const { return SceneManager::GetActiveScene().name; }
    void runFor(double seconds) { engine.runFor(seconds, frame); }
    bool boxShown() { return object("Canvas/Search").activeSelf(); }
    std::string title() { return text("Canvas/Search/Title"); }

    void openMenu() {
        // The frames run after the load let the new scene come up before a test looks up objects
        // in it.
        scenes->load("main_1");
        runFor(0.1);
    }
    void openLevel() {
        scenes->load("multi_1");
        runFor(0.1);
    }

    TestProbe* probe = nullptr;
};

TEST_F(PartnerSearchTest, BothChecksSucceedAndTheCoopLevelLoads) {
    openMenu();
    search().chooseACoopMultiLvl();
    EXPECT_EQ(title(), "Searching for an ally...");
    EXPECT_EQ(text("Canvas/Search/Sub"), "This won't take long!");
    EXPECT_EQ(text("Canvas/Search/Button/Caption"), "Cancel");
    runFor(2.9);
    EXPECT_EQ(scene(), "main_1");  // the search takes at least 3 s
    // The final check comes after a wait of varying length, so the loop polls in steps of 0.02 s
    // and gives up after 650 of them, 13 s. The local counter hides the fixture's frame here, but
    // runFor() still uses the fixture's.
    for (int frame = 0; frame < 13 * 50 && scene() == "main_1"; ++frame) runFor(0.02);
    EXPECT_EQ(scene(), "multi_1");
    EXPECT_EQ(probe->sent.size(), 2u);
}

TEST_F(PartnerSearchTest, NoInternetShowsItsMessageAndLoadsNothing) {
    openMenu();
    probe->online = false;
    search().chooseACoopMultiLvl();
    runFor(0.2);
    EXPECT_EQ(title(), "Please make sure you have an active internet connection!");
    EXPECT_EQ(text("Canvas/Search/Sub"), "");
    EXPECT_EQ(text("Canvas/Search/Button/Caption"), "Ok");
    // Twenty seconds is longer than the whole search may take in the first test (2.9 s + 13 s), so
    // a final check still pending would show up as a second entry in sent.
    runFor(20);
    EXPECT_EQ(scene(), "main_1");
    EXPECT_EQ(probe->sent.size(), 1u);
}

TEST_F(PartnerSearchTest, CancelDuringTheWaitSendsNoFinalCheck) {
    openMenu();
    search().chooseACoopMultiLvl();
    // The probe answered the first check at once, so after one second the search is in its wait
    // and the cancel has to stop that.
    runFor(1);
    search().MainMenu_button_cancelSearch();
    EXPECT_FALSE(boxShown());
    runFor(20);
    EXPECT_EQ(scene(), "main_1");
    EXPECT_EQ(probe->sent.size(), 1u);
}

TEST_F(PartnerSearchTest, CancelDuringTheFirstCheck) {
    openMenu();
    // With hold set and no scripted answers, send() leaves the check open, so the cancel arrives
    // while it is still unanswered.
    probe->hold = true;
    search().chooseACoopMultiLvl();
    search().MainMenu_button_cancelSearch();
    TestProbe::finish(*probe->sent[0], true);
    runFor(20);
    EXPECT_EQ(probe->sent.size(), 1u);  // the wait never started
    EXPECT_FALSE(boxShown());

    // The same order again, but the held check, now sent[1], ends in failure. The cancel hid the
    // box, and the failure brings it back.
    search().chooseACoopMultiLvl();
    search().MainMenu_button_cancelSearch();
    TestProbe::finish(*probe->sent[1], false);
    runFor(0.2);
    EXPECT_TRUE(boxShown());  // a failed first check still tells the player
    EXPECT_EQ(title(), "Please make sure you have an active internet connection!");
}

// A search cancelled and started again ends the earlier one: one final check,
// one load.
TEST_F(PartnerSearchTest, RestartedSearchLoadsTheLevelOnce) {
    openMenu();
    probe->hold = true;
    search().chooseACoopMultiLvl();
    search().MainMenu_button_cancelSearch();
    search().chooseACoopMultiLvl();
    // The two first checks are already held. Releasing hold now lets the final check be answered
    // at once, as online.
    probe->hold = false;
    TestProbe::finish(*probe->sent[0], true);
    TestProbe::finish(*probe->sent[1], true);
    runFor(16);
    EXPECT_EQ(scene(), "multi_1");
    // Two first checks and one final check. Had the cancelled search gone on as well, its own
    // final check would make four.
    EXPECT_EQ(probe->sent.size(), 3u);
}

TEST_F(PartnerSearchTest, FailedPollReconnectsThenLeavesAsLost) {
    // The answers are used in order: the first poll succeeds, the second fails, and so does the
    // reconnect. They are set before the level loads so that no poll can be answered without them.
    probe->answers = {true, false, false};
    openLevel();
    // Fixing the delay at 2.2 s makes the 2.3 s run below end just after the reconnect attempt.
    Random::scriptFloats({2.2f});  // the reconnect's delay
    runFor(1.6);
    EXPECT_FALSE(multiPlayerSceneManager::lostConnection);
    runFor(3.1);  // the second poll fails
    EXPECT_TRUE(multiPlayerSceneManager::lostConnection);
    EXPECT_EQ(title(), "Reconnecting...");
    EXPECT_FALSE(object("Canvas/Search/Button").activeSelf());
    EXPECT_TRUE(object("Canvas/Menu").activeSelf());
    runFor(2.3);  // the reconnect fails too
    EXPECT_EQ(title(), "Disconnected!");
    EXPECT_EQ(text("Canvas/Search/Sub"), "Exiting the level...");
    runFor(1.5);
    EXPECT_TRUE(object("Level").GetComponent<Gmanager>()->gameLost);
    EXPECT_TRUE(object("Canvas/Loading").activeSelf());
    runFor(4);
    EXPECT_EQ(scene(), "main_1");
}

TEST_F(PartnerSearchTest, SuccessfulReconnectHidesTheBoxAndPollingStops) {
    // The first poll fails and the reconnect succeeds. Any later check would be answered online
    // and change nothing on screen, so the count of sent checks is what shows that polling
    // stopped.
    probe->answers = {false, true};
    openLevel();
    runFor(1.6);
    EXPECT_EQ(title(), "Reconnecting...");
    runFor(2.3);
    EXPECT_FALSE(boxShown());
    EXPECT_FALSE(multiPlayerSceneManager::lostConnection);
    runFor(10);
    EXPECT_EQ(probe->sent.size(), 2u);
    EXPECT_EQ(scene(), "multi_1");
}

TEST_F(PartnerSearchTest, PausingTheApplicationEndsTheLevelAsLost) {
    openLevel();
    runFor(0.5);
    // No frame runs between pausing and resuming, so the pause itself must end the level, and
    // resuming must not undo that.
    Application::setPaused(true);
    Application::setPaused(false);
    runFor(0.1);
    EXPECT_EQ(title(), "Disconnected!");
    EXPECT_TRUE(Gmanager::gameEnded || scene() == "multi_1");
    runFor(3.5);
    EXPECT_EQ(scene(), "main_1");
}

// The window's first focus as it opens is no reason to leave; losing it is.
TEST_F(PartnerSearchTest, LosingFocusEndsTheLevelButGainingItDoesNot) {
    // Focus is taken away before the level exists, so that the later call with true reaches the
    // running level as a gain of focus.
    Application::setFocused(false);
    openLevel();
    Application::setFocused(true);
    runFor(3.5);
    EXPECT_EQ(scene(), "multi_1");
    EXPECT_FALSE(Gmanager::gameEnded);
    Application::setFocused(false);
    runFor(3.5);
    EXPECT_EQ(scene(), "main_1");
    // The focus state belongs to Application and not to the fixture, so it is put back for the
    // tests that follow.
    Application::setFocused(true);
}

}  // namespace
}  // namespace tw
