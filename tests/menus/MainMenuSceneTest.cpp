// The shipped main menu scene with the real behaviour registry: it loads
// cleanly, restores the save before locking, shows the first-run panel only on
// a first run, and its buttons reach the level selector, the panels and the
// leaderboard.
#include "MenuTest.h"
#include "core/Seasons.h"

#include "core/Ssystem.h"
#include "level/Gmanager.h"
#include "platform/input/Input.h"
#include "platform/system/Log.h"
#include "platform/time/Random.h"
#include "platform/ui/InputField.h"
#include "services/probe/Connectivity.h"
#include "services/probe/ScriptedProbe.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>

using namespace tw;
using ps = player_stats;

namespace {

const char* const jan = "Canvas/SeasonCard/Jan/Levels/L";
const char* const oct = "Canvas/SeasonCard/Oct/Levels/L";
const char* const dec = "Canvas/SeasonCard/Dec/Levels/L";

// Appends the level number to a page prefix, so level(jan, 3) ends in Jan/Levels/L3.
std::string level(const char* page, int n) { return page + std::to_string(n); }

nlohmann::json readJson(const std::string& file) {
    nlohmann::json value;
    // A file that cannot be opened gives the parser no input, and it then throws, so a missing
    // asset fails the test instead of giving an empty value.
    std::ifstream(file) >> value;
    return value;
}

// The object at a path of names in a scene file.
const nlohmann::json& child(const nlohmann::json& scene, std::initializer_list<std::string_view> path) {
    // Goes down one level for each name, with `list` holding the objects to search next. The path
    // needs at least one name, and a name that is not found throws. Among objects of the same name
    // the last one wins. The result refers into `scene`, which must outlive it.
    const nlohmann::json* list = &scene["objects"];
    const nlohmann::json* found = nullptr;
    for (std::string_view name : path) {
        found = nullptr;
        for (const auto& o : *list)
            if (o["name"] == name) found = &o;
        if (!found) throw std::logic_error("no object " + std::string(name));
        if (found->contains("children")) list = &(*found)["children"];
    }
    return *found;
}

}  // namespace

TEST_F(MenuTest, AReturningPlayerSeesTheMenuWithTheirProgressAndNoPanels) {
    ps::Cupcakes = 7;
    ps::jan_22_maxLevel = 2;
    ps::oct_21_maxLevel = 4;
    writeSave();
    // Without this reset the checks below could pass on the values still in memory, even if the
    // menu never read the save.
    ps::resetToDefaults();  // the menu's loader brings the progress back
    loadMenu();
    runFrames(2);
    for (const char* panel : {"Canvas/FirstRun", "Canvas/Confirmation", "Canvas/Error", "Canvas/Leaderboard",
                              "Canvas/Loading"})
        EXPECT_FALSE(shown(panel)) << panel;
    EXPECT_EQ(text("Canvas/TopBar/CakesBox/Count"), "7");
    EXPECT_TRUE(shown("Canvas/SeasonCard/Jan"));
    EXPECT_FALSE(shown("Canvas/SeasonCard/Oct"));
    // Each season is checked on both sides of its limit: progress 2 opens January's level 2 and
    // locks level 3, and progress 4 does the same for October's 4 and 5. December has no progress
    // set, so only its first level is open. The flag is read from the button itself, so it can be
    // checked on the hidden pages too.
    EXPECT_TRUE(interactable(level(jan, 2)));
    EXPECT_FALSE(interactable(level(jan, 3)));
    EXPECT_TRUE(interactable(level(oct, 4)));
    EXPECT_FALSE(interactable(level(oct, 5)));
    EXPECT_TRUE(interactable(level(dec, 1)));
    EXPECT_FALSE(interactable(level(dec, 2)));
}

TEST_F(MenuTest, AFirstRunShowsTheWelcomePanelAndItsButtonClosesIt) {
    // No save is written first, and that is what makes this a first run.
    loadMenu();
    runFrames(1);
    EXPECT_TRUE(Log::contains("First game session."));
    EXPECT_TRUE(shown("Canvas/FirstRun"));
    tap("Canvas/FirstRun/Window/Play");
    EXPECT_FALSE(shown("Canvas/FirstRun"));
}

TEST_F(MenuTest, TheAccountButtonOpensTheAccountPanelAndItsForms) {
    writeSave();
    loadMenu();
    runFrames(2);
    EXPECT_FALSE(shown("Canvas/AccountPanel"));
    tap("Canvas/Band/AccountButton");
    ASSERT_TRUE(shown("Canvas/AccountPanel"));
    EXPECT_THAT(text("Canvas/AccountPanel/Window/Name"), ::testing::StartsWith("Guest_"));
    EXPECT_FALSE(interactable("Canvas/AccountPanel/Window/Save")) << "guests have no cloud save";
    EXPECT_FALSE(shown("Canvas/AccountPanel/Window/LogOut"));
    tap("Canvas/AccountPanel/Window/Init");
    ASSERT_TRUE(shown("Canvas/AccountChoice"));
    EXPECT_FALSE(shown("Canvas/AccountPanel"));
    tap("Canvas/AccountChoice/Window/Register");
    ASSERT_TRUE(shown("Canvas/AccountRegister"));
    EXPECT_EQ(text("Canvas/AccountRegister/Window/Status"), "Oh.. a new challenger. Did you come to outsmart us?");
    // Nothing has been typed into the form, so it is refused at the user name.
    tap("Canvas/AccountRegister/Window/Submit");
    EXPECT_EQ(text("Canvas/AccountRegister/Window/Status"), "Missing User Name");
    tap("Canvas/AccountRegister/Window/Back");
    ASSERT_TRUE(shown("Canvas/AccountChoice"));
    tap("Canvas/AccountChoice/Window/LogIn");
    EXPECT_TRUE(shown("Canvas/AccountLogIn"));
    EXPECT_EQ(object("Canvas/AccountLogIn/Window/Password").GetComponent<tw::InputField>()->contentType,
              tw::ContentType::Password);
}

TEST_F(MenuTest, TheAccountPanelShowsTheCakesTheMenuShowsWhenItOpens) {
    writeSave();
    loadMenu();
    runFrames(2);
    // The change comes after the menu has started, so a panel that took its count at that time
    // would show the old number.
    tw::player_stats::Cupcakes += 9;  // a gift or a purchase since the menu started
    tap("Canvas/Band/AccountButton");
    ASSERT_TRUE(shown("Canvas/AccountPanel"));
    EXPECT_EQ(text("Canvas/AccountPanel/Window/Cakes"), std::to_string(tw::player_stats::Cupcakes));
}

TEST_F(MenuTest, SeasonTabsSwitchPagesAndLevelButtonsLoadTheirLevel) {
    // With December's progress at 20, level 12 is open and its tap is not swallowed by the lock.
    ps::dec_21_maxLevel = 20;
    writeSave();
    loadMenu();
    runFrames(1);
    tap("Canvas/SeasonCard/Tabs/Dec");
    EXPECT_TRUE(shown("Canvas/SeasonCard/Dec"));
    EXPECT_FALSE(shown("Canvas/SeasonCard/Jan"));
    tap(level(dec, 12));
    EXPECT_TRUE(shown("Canvas/Loading"));
    // The load takes some frames, during which the loading panel is up. The wait ends at the scene
    // change or after 200 frames, and the check that follows tells the two apart.
    runUntilSceneChange();
    EXPECT_EQ(activeScene(), "dec_21_12");
}

TEST_F(MenuTest, ALockedLevelButtonDoesNothing) {
    writeSave();
    loadMenu();
    runFrames(1);
    tap(level(jan, 5));
    // A load that had wrongly begun would get time to show its panel, so the checks do not pass
    // merely because they come too early.
    runFrames(10);
    EXPECT_FALSE(shown("Canvas/Loading"));
    EXPECT_EQ(activeScene(), "main_1");
}

TEST_F(MenuTest, TheGambitButtonAsksFirstAndRefusesAPlayerWithoutEnoughCakes) {
    writeSave();  // 2 cakes
    loadMenu();
    runFrames(1);
    tap("Canvas/EventsCard/Gambit");
    ASSERT_TRUE(shown("Canvas/Confirmation"));
    EXPECT_THAT(text("Canvas/Confirmation/Window/Message"), ::testing::HasSubstr("pay 3 Cake(s)"));
    // Accepting with 2 cakes against a price of 3 brings up the error over the confirmation.
    tap("Canvas/Confirmation/Window/Accept");
    EXPECT_TRUE(shown("Canvas/Error"));
    EXPECT_EQ(text("Canvas/Error/Window/Message"), levelSelector::errorMsg);
    // One tap dismisses both the error and the confirmation below it, and the refused payment has
    // taken nothing.
    tap("Canvas/Error/Window/Ok");
    EXPECT_FALSE(shown("Canvas/Error"));
    EXPECT_FALSE(shown("Canvas/Confirmation"));
    EXPECT_EQ(ps::Cupcakes, 2);
}

TEST_F(MenuTest, PayingForTheGambitFromTheMenuLoadsIt) {
    ps::Cupcakes = 4;
    writeSave();
    loadMenu();
    runFrames(1);
    tap("Canvas/EventsCard/Gambit");
    tap("Canvas/Confirmation/Window/Accept");
    // The price of 3 is taken from the 4 cakes as soon as the player accepts, before the gambit
    // scene has loaded.
    EXPECT_EQ(ps::Cupcakes, 1);
    runUntilSceneChange();
    EXPECT_EQ(activeScene(), "gambit_1");
}

TEST_F(MenuTest, TheLeaderboardOpensOnTheSeasonalTabAndItsTabsSwitchTheView) {
    writeSave();
    loadMenu();
    runFrames(1);
    tap("Canvas/EventsCard/Leaderboard");
    ASSERT_TRUE(shown("Canvas/Leaderboard"));
    const std::string header = "Canvas/Leaderboard/Window/Header/Value";
    const std::string firstName = "Canvas/Leaderboard/Window/Row1/Name";
    EXPECT_EQ(text(header), "Time");
    // The leader's name is remembered rather than written out here, so the test does not depend on
    // the table's entries. It only needs the gambit leader to differ and the same name to return
    // with the seasonal tab.
    const std::string seasonalLeader = text(firstName);
    tap("Canvas/Leaderboard/Window/Gambit");
    EXPECT_EQ(text(header), "Win Streak");
    EXPECT_NE(text(firstName), seasonalLeader);
    tap("Canvas/Leaderboard/Window/Challenge");
    EXPECT_EQ(text(firstName), "Coming soon!");
    EXPECT_EQ(text("Canvas/Leaderboard/Window/Row1/Value"), "X");
    tap("Canvas/Leaderboard/Window/Seasonal");
    EXPECT_EQ(text(firstName), seasonalLeader);
    tap("Canvas/Leaderboard/Window/Close");
    EXPECT_FALSE(shown("Canvas/Leaderboard"));
}

TEST_F(MenuTest, TheTournamentButtonLoadsATournament) {
    writeSave();
    loadMenu();
    runFrames(1);
    // The drawn number is fixed before the tap, so the choice of tournament is known: a 6 leads to
    // tournament_6.
    Random::scriptInts({6});
    tap("Canvas/EventsCard/Tournament");
    runUntilSceneChange();
    EXPECT_EQ(activeScene(), "tournament_6");
}

// The shipped build list and gambit level agree with the menu's wiring; this
// runs once the game's levels are in the build list.
TEST_F(MenuTest, EveryLevelButtonOfTheShippedMenuLeadsToItsLevel) {
    // This reads the shipped assets directly, not the fixture's folder, whose build list is
    // generated by the tests themselves.
    const nlohmann::json build = readJson(TW_ASSET_DIR "/build.json");
    const std::vector<std::string> shipped = build["scenes"].get<std::vector<std::string>>();
    if (shipped.size() < gameBuildList().size()) GTEST_SKIP() << "the levels are not in the build list yet";
    EXPECT_EQ(shipped[0], "main_1");
    const nlohmann::json menu = readJson(TW_ASSET_DIR "/scenes/main_1.json");
    // A level button passes a position in the build list to loadLev, so the names are turned into
    // positions for the comparison.
    std::map<std::string, int> indexOf;
    for (std::size_t i = 0; i < shipped.size(); ++i) indexOf[shipped[i]] = static_cast<int>(i);

    int checked = 0;
    for (const Season& season : seasons) {
        if (!season.hasLevels) continue;
        // The pages of the season card are named by the first three letters of the season's title,
        // so a title and its page must be changed together.
        const std::string page(season.title.substr(0, 3));  // "Oct"
        const nlohmann::json& levels = child(menu, {"Canvas", "SeasonCard", page, "Levels"});
        for (const auto& button : levels["children"]) {
            const std::string name = button["name"];
            const auto& behaviours = button["behaviours"];
            // The Button is looked up by type because an object can hold several behaviours in any
            // order. Only the first onClick call is checked.
            const auto isButton = [](const nlohmann::json& b) { return b["type"] == "Button"; };
            const auto& onClick = (*std::find_if(behaviours.begin(), behaviours.end(), isButton))["events"]["onClick"][0];
            EXPECT_EQ(onClick["method"], "loadLev") << page << "/" << name;
            // The button's name without its L is the level number, so L7 on the page of dec_21
            // must carry the position of dec_21_7. A level that is not in the build list makes
            // `at` throw.
            EXPECT_EQ(onClick["arg"], indexOf.at(std::string(season.key) + "_" + name.substr(1))) << page << "/" << name;
            ++checked;
        }
    }
    // Position 0 is the menu and the gambit follows the seasonal levels, so its position less one
    // is their number: with three seasons of 20 levels, 61 - 1 = 60. The count also catches a page
    // with missing buttons, which the loop alone would pass over.
    EXPECT_EQ(checked, gambitBuildIndex() - 1);  // every seasonal level
}

TEST_F(MenuTest, TheGambitPrizeAnnouncedIsTheGambitLevelsReward) {
    const std::string file = TW_ASSET_DIR "/scenes/gambit_1.json";
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "no gambit level yet";
    // The two start values differ, so the test fails if either scene lacks the behaviour it looks
    // for, and also if both do.
    int reward = -1, announced = -2;
    const nlohmann::json gambit = readJson(file), menu = readJson(TW_ASSET_DIR "/scenes/main_1.json");
    // Only top-level objects are searched, and those without behaviours count as having an empty
    // list. A level manager that does not set its reward counts as paying 0.
    for (const auto& o : gambit["objects"])
        for (const auto& b : o.value("behaviours", nlohmann::json::array()))
            if (b["type"] == "Gmanager") reward = b["fields"].value("CakeRewardForW", 0);
    for (const auto& o : menu["objects"])
        for (const auto& b : o.value("behaviours", nlohmann::json::array()))
            if (b["type"] == "levelSelector") announced = b["fields"]["intLevRew"];
    EXPECT_EQ(announced, reward);
}

// Each entry of the bottom band opens its own panel, and Esc then closes that
// panel (it does not ask whether to quit, which it does with nothing open).
TEST_F(MenuTest, EveryBandEntryOpensItsPanelAndEscapeClosesIt) {
    Connectivity::use(std::make_unique<ScriptedProbe>(ScriptedProbe::offline()));  // the co-op search answers at once
    writeSave();
    loadMenu();
    runFrames(2);
    struct Case {
        const char* entry;
        const char* panel;
    };
    // The cases share one loaded menu, so each panel must be closed again before the next entry is
    // tapped.
    for (const Case c : {Case{"ShopButton", "Canvas/ShopPanel"}, Case{"ProfileButton", "Canvas/ProfilePanel"},
                         Case{"Settings", "Canvas/Settings"}, Case{"Achievements", "Canvas/Achievements"},
                         Case{"AccountButton", "Canvas/AccountPanel"}, Case{"Coop", "Canvas/SearchBox"}}) {
        SCOPED_TRACE(c.entry);
        EXPECT_FALSE(shown(c.panel));
        tap(std::string("Canvas/Band/") + c.entry);
        runFrames(3);
        EXPECT_TRUE(shown(c.panel));
        Input::pressKey("escape");
        runFrames(1);
        EXPECT_FALSE(shown(c.panel));
        // The key press is used up by the panel: one press must not both close it and raise the
        // quit question.
        EXPECT_FALSE(shown("Canvas/QuitConfirm"));
    }
    Input::pressKey("escape");
    runFrames(1);
    EXPECT_TRUE(shown("Canvas/QuitConfirm")) << "with no panel open Esc asks whether to quit";
}

// Esc during a co-op search cancels it, as the search box's Cancel does: the
// box closes and no co-op level is loaded.
TEST_F(MenuTest, EscapeCancelsACoopSearch) {
    // With the probe online the search is still running after three frames, which the Cancel
    // caption confirms before Esc is pressed.
    Connectivity::use(std::make_unique<ScriptedProbe>(ScriptedProbe::online()));
    writeSave();
    loadMenu();
    runFrames(2);
    tap("Canvas/Band/Coop");
    runFrames(3);
    ASSERT_TRUE(shown("Canvas/SearchBox"));
    EXPECT_EQ(text("Canvas/SearchBox/Window/Button/Caption"), "Cancel");
    Input::pressKey("escape");
    runFrames(1);
    EXPECT_FALSE(shown("Canvas/SearchBox"));
    EXPECT_FALSE(shown("Canvas/QuitConfirm"));
    // These 1200 frames give a search that was only hidden, and not cancelled, the time to end and
    // load a level.
    runFrames(60 * 20);
    EXPECT_EQ(activeScene(), "main_1");
}

// Every pop-up of the menu that has a button to dismiss it closes with Esc,
// whichever way it was opened.
TEST_F(MenuTest, EscapeClosesEachPopUpOfTheMenu) {
    writeSave();
    loadMenu();
    runFrames(2);
    for (const char* panel :
         {"Canvas/Confirmation", "Canvas/Error", "Canvas/Leaderboard", "Canvas/FirstRun", "Canvas/AdMessage",
          "Canvas/AccountChoice", "Canvas/AccountLogIn", "Canvas/AccountRegister", "Canvas/AccountMessage", "Canvas/RestoreMessage",
          "Canvas/GiftPanel", "Canvas/NewsPanel"}) {
        SCOPED_TRACE(panel);
        // The panel is switched on directly, past the button or controller that would normally
        // show it, so closing cannot depend on the way it was opened. The frame after it lets the
        // menu notice the panel before the key is pressed.
        object(panel).SetActive(true);
        runFrames(1);
        Input::pressKey("escape");
        runFrames(1);
        EXPECT_FALSE(shown(panel));
        EXPECT_FALSE(shown("Canvas/QuitConfirm"));
        object("Canvas/AccountPanel").SetActive(false);  // the account message goes back to it
    }
}

// The account's message (shown by the account controller over its forms)
// closes with its OK, which goes back to the account panel.
TEST_F(MenuTest, TheAccountMessagesOkClosesItAndShowsTheAccountPanel) {
    writeSave();
    loadMenu();
    runFrames(2);
    tap("Canvas/Band/AccountButton");
    // The message is shown by hand in place of the account controller, with the account panel
    // already open as it would be for a player.
    object("Canvas/AccountMessage").SetActive(true);
    runFrames(1);
    tap("Canvas/AccountMessage/Window/Ok");
    runFrames(1);
    EXPECT_FALSE(shown("Canvas/AccountMessage"));
    EXPECT_TRUE(shown("Canvas/AccountPanel"));
}
