// The achievement list: progress texts, unlocks from the player state,
// claims (once, kept across restarts), the in-level pop-up, sign-in and
// reports to the local game services.
#include "ServicesTest.h"

#include "core/Ssystem.h"
#include "platform/system/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "services/gameservices/GameServicesFile.h"
#include "services/gameservices/LocalGameServices.h"
#include "services/gameservices/PlayGames.h"

#include <fstream>

using namespace tw;
using ps = player_stats;

namespace {

// Works with widgets by name: list() creates them with their position as suffix, and the small
// helpers find them again from that position. The helpers therefore need a list() in the current
// scene.
class AchievementsTest : public ServicesTest {
protected:
    // A list of 13 entries (positions 0..12), each with its widgets, reward
    // position + 1 cakes and `ValueForUnlock` 3.
    PlayGames& list() {
        auto& pg = make<PlayGames>("PG");
        for (int i = 0; i <= 12; ++i) {
            const std::string n = std::to_string(i);
            achivementBluePrint a;
            a.AchRew = i + 1;
            a.AchName = "Entry " + n;
            a.AchID = "ach_" + n;
            a.ValueForUnlock = 3;
            a.claimButton = &button("Claim" + n);
            a.ClaimButtonText = &textField("ClaimText" + n);
            a.blackHidingSprite = &panel("Cover" + n, true);
            a.progressBar = &make<Slider>("Bar" + n);
            a.progresPct = &textField("Pct" + n);
            pg.Achivement.push_back(a);
        }
        // Starts visible so that a test can tell that the list's first frame hid it.
        pg.loadingUi = &panel("Loading", true);
        pg.loadingUIText = &textField("LoadingText");
        pg.AchUILv = &panel("Popup");
        pg.AchNameUI = &textField("PopupName");
        pg.achImgLoc = &make<Image>("PopupImage");
        // The first frame fills in labels and buttons from the player state. State set before
        // list() shows at once; state changed afterwards shows only after refreshAch().
        frames(1);
        return pg;
    }
    PlayGames& pg() { return *object("PG").GetComponent<PlayGames>(); }
    bool claimable(int i) { return object("Claim" + std::to_string(i)).GetComponent<Button>()->interactable; }
    std::string label(int i) { return text("ClaimText" + std::to_string(i)); }
    std::string pct(int i) { return text("Pct" + std::to_string(i)); }
    // The menu loads anew: a fresh list built from the saved state.
    PlayGames& reloadMenu() {
        scenes->load("main_1");
        // Use the returned reference from here on: the earlier list belongs to the scene that was
        // just replaced.
        return list();
    }
};

}  // namespace

TEST_F(AchievementsTest, LockedEntriesShowTheirProgressAsAPercentage) {
    ps::AllTimeAds = 999;
    PlayGames& games = list();
    // These values are changed after the first frame, hence the explicit refresh below. Entry 0
    // takes its standing from AllTimeAds, while entries 7 and 8 get theirs directly.
    games.Achivement[0].ValueForUnlock = 1000;
    games.Achivement[7].currentStanding = 1;
    games.Achivement[8].ValueForUnlock = 0;  // nothing to reach: no division by zero
    games.Achivement[8].currentStanding = 2;
    games.refreshAch();
    // 999 of 1000 is 99.9 per cent, and the bar holds the same value as a fraction, 0.999.
    EXPECT_EQ(pct(0), "99.9%");
    EXPECT_FLOAT_EQ(object("Bar0").GetComponent<Slider>()->value(), 0.999f);
    // One of three, printed with seven significant digits; the text pins the number format as well
    // as the arithmetic.
    EXPECT_EQ(pct(7), "33.33333%");
    EXPECT_FLOAT_EQ(object("Bar7").GetComponent<Slider>()->value(), 1.0f / 3);
    EXPECT_EQ(pct(8), "0%");
    EXPECT_EQ(label(7), PlayGames::needUnlocking);
    EXPECT_FALSE(claimable(7));
    EXPECT_TRUE(object("Cover7").activeSelf());
    EXPECT_FALSE(object("Loading").activeSelf());  // hidden on the first frame
}

TEST_F(AchievementsTest, TheAdsAchievementIsDueAtExactlyOneThousand) {
    // The check is an equality, not a threshold: 1001 is expected to be not due, so a caller has
    // to ask while the count stands at 1000.
    for (const auto& [count, due] : {std::pair{999, false}, {1000, true}, {1001, false}}) {
        ps::AllTimeAds = count;
        EXPECT_EQ(PlayGames::adsAchievementReached(), due) << count;
    }
}

TEST_F(AchievementsTest, UnlockedEntriesCanBeClaimedOnceForTheirReward) {
    // Set before list() so that the first frame already finds the unlock conditions met.
    ps::hasSlowmo = true;
    ps::life_upg_1 = true;
    PlayGames& games = list();
    EXPECT_TRUE(claimable(9));
    EXPECT_EQ(label(9), PlayGames::claimableText);
    EXPECT_FALSE(object("Cover9").activeSelf());
    // Taken after the list is built, so the difference below belongs to the claim alone.
    const int before = saves();
    games.claimAchReward(9);
    // The player starts with 2 cakes and entry 9 pays its position plus one, 10, which makes 12.
    EXPECT_EQ(ps::Cupcakes, 2 + 10);
    EXPECT_TRUE(ps::slowAchRewclaimed);
    EXPECT_EQ(label(9), PlayGames::claimedText);
    EXPECT_FALSE(claimable(9));
    EXPECT_EQ(saves(), before + 1);
    EXPECT_TRUE(Log::contains("claiming Entry 9 reward"));

    // Each of these three calls has to be refused without paying, including the position outside
    // the list, so the total stays at 12.
    games.claimAchReward(9);   // already claimed
    games.claimAchReward(10);  // still locked
    games.claimAchReward(40);  // no such entry
    EXPECT_EQ(ps::Cupcakes, 12);
}

TEST_F(AchievementsTest, ClaimsWithoutASaveFlagStayClaimedAcrossMenuLoadsAndProgressResets) {
    // The conditions for entries 5, 7 and 12, which have no claimed flag of their own in the
    // player state.
    ps::life_upg_1 = ps::coin_upg_1 = true;
    ps::tapUpgs = ps::maxTapUpg;
    PlayGames& games = list();
    for (int position : {5, 7, 12}) games.claimAchReward(position);
    // Rewards are position plus one: 2 to start with, then 6, 8 and 13, 29 in all.
    EXPECT_EQ(ps::Cupcakes, 2 + 6 + 8 + 13);

    // With the preferences gone, the claims can only come back from the game services file, which
    // is checked at the end.
    Ssystem::preferences()->deleteAll();  // what a progress reset wipes
    PlayGames& again = reloadMenu();
    for (int position : {5, 7, 12}) {
        EXPECT_EQ(label(position), PlayGames::claimedText) << position;
        // A second claim after the reload must pay nothing; the total below is still 29.
        again.claimAchReward(position);
    }
    EXPECT_EQ(ps::Cupcakes, 29);
    EXPECT_THAT(GameServicesFile::load(dataDir()).claimed, ::testing::ElementsAre(5, 7, 12));
}

TEST_F(AchievementsTest, FullTapUpgradesUnlockEntry12AtTheNextRefresh) {
    PlayGames& games = list();
    // Set after the first frame, so the entry still reads as locked until the refresh.
    ps::tapUpgs = ps::maxTapUpg;
    EXPECT_EQ(label(12), PlayGames::needUnlocking);
    games.refreshAch();
    EXPECT_EQ(label(12), PlayGames::claimableText);
    // Takes the condition away again, to show that a refresh unlocks entries but does not lock
    // them.
    ps::tapUpgs = 0;
    games.refreshAch();  // never locked again by a refresh
    EXPECT_EQ(label(12), PlayGames::claimableText);
}

TEST_F(AchievementsTest, TheFifthGambitWinOfARunShowsThePopupOnce) {
    // The level comes first because the list's widgets are created in the scene that is loaded at
    // the time.
    scenes->load("level");
    frames(1);
    PlayGames& games = list();
    Gmanager& gm = *object("Level").GetComponent<Gmanager>();
    gm.PG = &games;
    gm.isGambitLev = true;
    // The pop-up is hidden before every win, so each round sees only what that win did. The sixth
    // win shows that it appears at exactly five and not from five on.
    for (int win = 1; win <= 6; ++win) {
        object("Popup").SetActive(false);
        gm.gameIsWon();
        EXPECT_EQ(object("Popup").activeSelf(), win == 5) << win;
    }
    // The pop-up names the entry at position 1, which is the second in the list.
    EXPECT_EQ(text("PopupName"), "Entry 1");
    EXPECT_TRUE(ps::gambitAchUnlocked);
}

TEST_F(AchievementsTest, BothSignInPathsShowTheirResultThenHideTheOverlay) {
    struct Case {
        bool succeeds;
        void (PlayGames::*path)();
        float answerAfter;
        const char* text;
    };
    // The first path answers after signInDelay, the second without a delay, and each is run once
    // with success and once with failure.
    const Case cases[] = {
        {true, &PlayGames::InitPlayGamesServices, PlayGames::signInDelay, PlayGames::signedInText},
        {false, &PlayGames::InitPlayGamesServices, PlayGames::signInDelay, PlayGames::signInFailedText},
        {true, &PlayGames::GplayLogIn, 0, PlayGames::signedInText},
        {false, &PlayGames::GplayLogIn, 0, PlayGames::signInFailedText},
    };
    for (const Case& c : cases) {
        // The result texts occur once per path, so the suffix tells the delayed path (a) from the
        // direct one (b) in a failure message.
        SCOPED_TRACE(std::string(c.text) + (c.answerAfter > 0 ? " (a)" : " (b)"));
        scenes->load("main_1");
        // Installed before the list is built, and new in each round, because the answer to a
        // sign-in is fixed when the services object is made.
        GameServicesPlatform::install(std::make_unique<LocalGameServices>(dataDir(), c.succeeds));
        PlayGames& games = list();
        (games.*c.path)();
        EXPECT_TRUE(object("Loading").activeSelf());
        // Stops 0.1 s after the answer, while the result is still on show. Running resultSeconds
        // more then ends 0.1 s after the overlay should have gone.
        runFor(c.answerAfter + 0.1);
        EXPECT_EQ(text("LoadingText"), c.text);
        EXPECT_TRUE(object("Loading").activeSelf());
        runFor(PlayGames::resultSeconds);
        EXPECT_FALSE(object("Loading").activeSelf());
        EXPECT_EQ(text("LoadingText"), PlayGames::loadingText);
        EXPECT_EQ(GameServicesPlatform::current().isSignedIn(), c.succeeds);
    }
}

TEST_F(AchievementsTest, UnlocksAreReportedOnlyWhileSignedIn) {
    GameServicesPlatform::install(std::make_unique<LocalGameServices>(dataDir(), true));
    PlayGames& games = list();
    games.UnlockAchievement(5);  // signed out: dropped, nothing queued
    // This sign-in takes effect before the call returns, so the unlock on the next line is already
    // reported without a frame in between.
    games.GplayLogIn();
    games.UnlockAchievement(9);
    games.ShowAchievements();
    // Exactly one entry: the unlock of entry 5 was not kept back and sent after the sign-in.
    EXPECT_THAT(GameServicesFile::load(dataDir()).reported, ::testing::ElementsAre("ach_9"));
    EXPECT_TRUE(Log::contains("game services: achievements completed: ach_9"));
}

TEST_F(AchievementsTest, TheGameServicesFileIsReadOnlyAsARegularFileAndFieldsAreChecked) {
    namespace fs = std::filesystem;
    const fs::path file = dataDir() / GameServicesFile::fileName;
    const fs::path elsewhere = root / "elsewhere.json";
    std::ofstream(elsewhere) << R"({"signedIn": true, "claimed": [5]})";
    // The link's target is a valid file that says signedIn is true, so reading false shows that
    // the link was not followed.
    fs::create_symlink(elsewhere, file);
    EXPECT_FALSE(GameServicesFile::load(dataDir()).signedIn);
    EXPECT_TRUE(Log::contains("is a link, not read"));

    // Removes the link itself and leaves its target; the later remove works on the directory
    // because it is empty.
    fs::remove(file);
    fs::create_directory(file);
    EXPECT_TRUE(GameServicesFile::load(dataDir()).claimed.empty());
    EXPECT_TRUE(Log::contains("is not a regular file, not read"));

    fs::remove(file);
    // Each field is checked by itself: the string in "signedIn" falls back to false, while
    // "claimed" keeps the 7 and drops just the "x". Both are logged.
    std::ofstream(file) << R"({"signedIn": "yes", "claimed": [7, "x"]})";
    const GameServicesFile state = GameServicesFile::load(dataDir());
    EXPECT_FALSE(state.signedIn);
    EXPECT_THAT(state.claimed, ::testing::ElementsAre(7));
    EXPECT_TRUE(Log::contains("field \"signedIn\" has the wrong type"));
    EXPECT_TRUE(Log::contains("field \"claimed\" has the wrong type"));
}
