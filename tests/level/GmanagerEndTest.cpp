// Win and loss: the decision, what each shows, pays and saves.
#include "LevelTest.h"

#include "level/achievementRelay.h"
#include "level/allyRelay.h"
#include "platform/system/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/time/Random.h"

using namespace tw;
using ps = player_stats;

namespace {

// One row of the CheckLives table: the lives and wave counters put in place before the call, and
// the two flags expected after it. A row with won and lost both false stands for a level that goes
// on, so the test also expects gameEnded and the GameOver panel to stay off.
struct Decision {
    const char* name;
    int lives, waveIndex, maxWave, alive;
    bool won, lost;
};

// A stand-in achievement controller recording the pop-ups it is asked for.
class fakeAchievements : public achievementRelay {
public:
    // Kept below achievementRelay::defaultGambitWinsForAch, so a test can tell whether the number
    // was asked from the controller or taken from the default.
    int threshold = 2;
    // Holds the positions in call order, so a repeated unlock would show up as a second entry.
    std::vector<int> unlocked;
    int gambitWinsForAch() const override { return threshold; }
    void unlockAch(int position) override { unlocked.push_back(position); }
};

}  // namespace

// Each row starts a fresh level, sets the state by hand and calls CheckLives once, so an ending
// reached by one row must not leak into the next through the static gameEnded.
TEST_F(LevelTest, CheckLivesDecidesByLivesThenWavesAndCounters) {
    // The first row meets both endings at once (0 lives, wave 3 of 3, none alive) and expects a
    // loss, so the lives are judged before the waves. The fourth row has waveIndex 4 past maxWave
    // 3 and -1 ants alive and still wins, so the counters must be compared as ranges, not for
    // equality.
    const Decision cases[] = {
        {"no lives left loses even with every wave done", 0, 3, 3, 0, false, true},
        {"negative lives lose", -1, 1, 3, 4, false, true},
        {"all waves spawned and no ant alive wins", 1, 3, 3, 0, true, false},
        {"counters past their limits still win", 2, 4, 3, -1, true, false},
        {"a wave still spawning decides nothing", 1, 2, 3, 0, false, false},
        {"an ant still alive decides nothing", 1, 3, 3, 1, false, false},
    };
    for (const Decision& c : cases) {
        SCOPED_TRACE(c.name);
        startLevel();
        ps::lives = c.lives;
        setWaves(c.waveIndex, c.maxWave, c.alive);
        gm().CheckLives();
        EXPECT_EQ(gm().gameWon, c.won);
        EXPECT_EQ(gm().gameLost, c.lost);
        EXPECT_EQ(Gmanager::gameEnded, c.won || c.lost);
        EXPECT_EQ(shown("GameOver"), c.won || c.lost);
    }
}

// Follows one loss through everything it touches: the title, the buttons, the pictures, the
// figures on both panels, the music, the boosts and the save.
TEST_F(LevelTest, LossShowsTipSkipReminderStatisticsAndSaves) {
    startLevel();
    ps::Money = 35;
    ps::Cupcakes = 4;
    // Both kinds of boost are owned at the start, so the single loss shows that the coin boost
    // goes while the shield, which this level does not use, stays.
    ps::hascoineboost = ps::hasshieldboost = true;
    // Wave 2 of 5 with 3 ants alive: three different numbers, so the "2" expected on the panels
    // can come from nothing but the wave index.
    setWaves(2, 5, 3);
    ps::lives = 0;
    // Scripts the next integer draw. Tips are picked by a zero-based index, so 1 gives "Tip two.",
    // and the skip reminder follows after one space.
    Random::scriptInts({1});
    gm().CheckLives();

    EXPECT_EQ(text("GameOver/Title"), "Tip two. Remember, You can always skip the level for 1 cakes");
    EXPECT_TRUE(shown("GameOver/Skip"));
    EXPECT_FALSE(shown("GameOver/NextLevel"));
    EXPECT_FALSE(shown("GameOver/WatchAd"));
    EXPECT_EQ(object("GameOver/CakeImg").GetComponent<Image>()->sprite, "cake_lost");
    EXPECT_EQ(object("GameOver/Glow").GetComponent<Image>()->sprite, "glow_off");
    // The loss fills the pause panel's figures as well, although that panel was not opened here.
    for (const char* panel : {"GameOver", "Pause"}) {
        SCOPED_TRACE(panel);
        const std::string p = panel;
        EXPECT_EQ(text(p + "/Waves"), "2");
        EXPECT_EQ(text(p + "/Coins"), "35");
        EXPECT_EQ(text(p + "/Lives"), "0");
        EXPECT_EQ(text(p + "/Cakes"), "4");
    }
    const AudioSource& music = *object("Level").GetComponent<AudioSource>();
    EXPECT_EQ(music.clip, "jingle_lose");
    EXPECT_FALSE(music.loop);
    EXPECT_FALSE(ps::hascoineboost) << "the level uses up the regular boosts";
    EXPECT_TRUE(ps::hasshieldboost) << "the level does not use the shield";
    EXPECT_EQ(writesOf(Ssystem::primary), 1);
    EXPECT_EQ(writesOf(Ssystem::backup), 1);
    // Read after both files are written, so this is the value a completed save leaves in the
    // marker.
    EXPECT_EQ(marker(), "bsaving");
}

// A loss, unlike a win, does not lock the level: each further CheckLives with no lives left runs
// the whole sequence again, with a new tip and a new save, and the level remains lost.
TEST_F(LevelTest, LateArrivalsAfterALossRepeatTheLossSequence) {
    startLevel();
    ps::lives = 0;
    Random::scriptInts({1});
    gm().CheckLives();
    // rfind with start position 0 can match at the very beginning alone, which makes this a prefix
    // test. The rest of the title is left open.
    ASSERT_EQ(text("GameOver/Title").rfind("Tip two.", 0), 0u);

    // Another ant reaches the cake before the ants have stopped.
    ps::lives = -1;
    // A different draw from the first one, so a title left over from the first loss cannot pass
    // for a redrawn one.
    Random::scriptInts({0});
    gm().CheckLives();
    EXPECT_EQ(text("GameOver/Title").rfind("Tip one.", 0), 0u) << "the message is drawn again";
    // The count runs over the whole test: one write from the first CheckLives and one from the
    // second.
    EXPECT_EQ(writesOf(Ssystem::primary), 2);
    EXPECT_EQ(writesOf(Ssystem::backup), 2);
    EXPECT_TRUE(gm().gameLost);
    EXPECT_FALSE(gm().gameWon);
}

TEST_F(LevelTest, SkipReminderNamesTheCurrentSkipPrice) {
    // Set before the level starts, because skipmsg is read straight after the start and must
    // already contain the price by then.
    ps::skipCost = 3;
    startLevel();
    EXPECT_EQ(gm().skipmsg, "Remember, You can always skip the level for 3 cakes");
    EXPECT_EQ(Application::sleepTimeout(), Application::NeverSleep);
}

// In a level that pays cakes, the promise of the reward takes the place of the skip reminder after
// the tip. The exact comparison would fail if both were shown.
TEST_F(LevelTest, LossTitleOfACakeRewardedLevelPromisesTheReward) {
    editLevel([](nlohmann::json& s) { fieldsOf(s, "Level", "Gmanager")["lvlIsCakeRewarded"] = true; });
    startLevel();
    ps::lives = 0;
    Random::scriptInts({0});
    gm().CheckLives();
    EXPECT_EQ(text("GameOver/Title"), "Tip one. PS: keep trying, and if you win you will get 3 Cakes as a reward");
}

// The title is a tip, a space and an ending. With an empty tip list and no reminder just the space
// is left, and the loss must still run through to gameLost without a tip to pick.
TEST_F(LevelTest, LossWithoutTipsOrSkipReminderKeepsTheSpace) {
    editLevel([](nlohmann::json& s) {
        auto& f = fieldsOf(s, "Level", "Gmanager");
        f["tips"] = nlohmann::json::array();
        f["needSkipAdvertising"] = false;
    });
    startLevel();
    ps::lives = 0;
    gm().CheckLives();
    EXPECT_EQ(text("GameOver/Title"), " ");
    EXPECT_TRUE(gm().gameLost);
}

TEST_F(LevelTest, WinShowsNextLevelRaisesSeasonAndSaves) {
    startLevel();
    // Starts well below the won level, so the expected 6 tells the rule apart from a plain
    // increment, which would give 4.
    ps::jan_22_maxLevel = 3;
    ps::Cupcakes = 2;
    ps::lives = 1;
    setWaves(3, 3, 0);
    gm().CheckLives();

    EXPECT_TRUE(gm().gameWon);
    EXPECT_EQ(text("GameOver/Title"), Gmanager::Wining_text);
    EXPECT_TRUE(shown("GameOver/NextLevel"));
    EXPECT_FALSE(shown("GameOver/Skip"));
    EXPECT_FALSE(shown("GameOver/WatchAd"));
    EXPECT_TRUE(shown("GameOver/Confetti"));
    EXPECT_FALSE(shown("GameOver/CakeBag")) << "no cake reward in this level";
    EXPECT_EQ(object("GameOver/CakeImg").GetComponent<Image>()->sprite, "cake_won");
    EXPECT_EQ(object("GameOver/Glow").GetComponent<Image>()->sprite, "glow_on");
    EXPECT_EQ(object("Level").GetComponent<AudioSource>()->clip, "jingle_win");
    EXPECT_EQ(ps::jan_22_maxLevel, 6);
    EXPECT_EQ(ps::Cupcakes, 2);
    EXPECT_EQ(writesOf(Ssystem::primary), 1);
    EXPECT_EQ(writesOf(Ssystem::backup), 1);
}

// Calls gameIsWon directly, without going through CheckLives, so lives and wave counters play no
// part. The 3 cakes are added to the 2 owned, and the same 3 appears in the title and on the
// badge.
TEST_F(LevelTest, CakeRewardedWinPaysAndShowsTheBadge) {
    editLevel([](nlohmann::json& s) { fieldsOf(s, "Level", "Gmanager")["lvlIsCakeRewarded"] = true; });
    startLevel();
    ps::Cupcakes = 2;
    gm().gameIsWon();
    EXPECT_EQ(ps::Cupcakes, 5);
    EXPECT_EQ(text("GameOver/Title"), Gmanager::Wining_text + " Additionally you have won 3 Cakes");
    EXPECT_TRUE(shown("GameOver/CakeBag"));
    EXPECT_EQ(text("GameOver/CakeBag/Text"), "(+3)");
}

// Currencies stop at their bounds instead of wrapping to the other end.
TEST_F(LevelTest, ACakeRewardOrACoinPayoutAtTheBoundStaysThere) {
    editLevel([](nlohmann::json& s) { fieldsOf(s, "Level", "Gmanager")["lvlIsCakeRewarded"] = true; });
    startLevel();
    // Adding the reward of 3 here would overflow a 32-bit int, so the sum has to be bounded before
    // it is stored. The coin payout below is the same case from one step lower: INT32_MAX - 1 plus
    // 5 must stop at INT32_MAX.
    ps::Cupcakes = INT32_MAX;
    gm().gameIsWon();
    EXPECT_EQ(ps::Cupcakes, INT32_MAX);
    ps::Money = INT32_MAX - 1;
    gm().givePlayerMoney(5);
    EXPECT_EQ(ps::Money, INT32_MAX);
}

// The counters stay at their winning values after the win, so every later CheckLives would pay the
// 3 cakes again if the level did not remember that it was won.
TEST_F(LevelTest, ALevelIsWonOnceWhateverDiesOrArrivesAfterwards) {
    editLevel([](nlohmann::json& s) { fieldsOf(s, "Level", "Gmanager")["lvlIsCakeRewarded"] = true; });
    startLevel();
    ps::Cupcakes = 0;
    ps::lives = 1;
    setWaves(3, 3, 0);
    gm().CheckLives();
    // An assertion, since the later check for an unchanged 3 says nothing unless the first win has
    // paid.
    ASSERT_EQ(ps::Cupcakes, 3);

    gm().CheckLives();  // a special ant (not counted) dies
    ps::lives = 0;      // another one reaches the cake
    // Zero lives would lose a running level. Here the earlier win has to take precedence, and
    // there must be no second save.
    gm().CheckLives();
    EXPECT_EQ(ps::Cupcakes, 3);
    EXPECT_TRUE(gm().gameWon);
    EXPECT_FALSE(gm().gameLost);
    EXPECT_EQ(writesOf(Ssystem::primary), 1);
}

// Covers the gap CheckLives leaves by itself: when the last ant dies before waveIndex reaches
// maxWave nothing is decided, and no further death will ask again. The end of the final wave has
// to ask instead.
TEST_F(LevelTest, FinalWaveEndingAfterTheLastAntStillWins) {
    startLevel();
    ps::lives = 2;
    setWaves(2, 3, 0);  // the last counted ant died while the final wave was still spawning
    gm().CheckLives();
    ASSERT_FALSE(Gmanager::gameEnded);

    spawner().waveIndex = 3;
    gm().lastWaveFinished();
    EXPECT_TRUE(gm().gameWon);
    EXPECT_TRUE(Gmanager::gameEnded);
}

// The same gap as above, but with the wave routine itself running, so the call to lastWaveFinished
// has to come from the spawner and not from the test.
TEST_F(LevelTest, SpawnerEndingItsFinalWaveWinsALevelWhoseLastAntIsAlreadyGone) {
    editLevel([](nlohmann::json& s) {
        // Enables the first behaviour of the Spawner object, so that its routine moves the wave
        // counters in this test.
        for (auto& o : s["objects"])
            if (o["name"] == "Spawner") o["behaviours"][0]["enabled"] = true;
        auto& f = fieldsOf(s, "Spawner", "waveSpawner");
        f["DefaultSpawnPoint"] = "CakeSpot";
        f["ghostAnts"] = "ghost";
        f["timeBetweenWaves"] = 10;
        f["countDownBeforeStart"] = 1;
        // One wave with a minimum of one ant, which makes the first wave the final one as well.
        f["waveParam"] = {{{"enemyTemplate", {"dummy_ant"}}, {"enemyCountMin", 1}, {"enemySRateMin", 2}}};
    });
    startLevel();
    // Runs just past the countdown of 1 second, long enough for the ant to be out.
    runFor(1.2);
    ASSERT_EQ(spawner().enemiesAlive, 1);

    // The only ant dies while the wave routine still waits after it.
    spawner().enemiesAlive -= 1;
    gm().CheckLives();
    ASSERT_FALSE(Gmanager::gameEnded);

    // Stays far below the 10 seconds between waves, so the win must follow from the end of the
    // wave and not from the pause after it.
    runFor(2.0);
    EXPECT_EQ(spawner().waveIndex, 1);
    EXPECT_TRUE(gm().gameWon);
}

TEST_F(LevelTest, FinalWaveEndingChangesNothingOnceTheLevelEnded) {
    startLevel();
    ps::lives = 0;
    gm().CheckLives();
    // Taken after the loss has saved, so the comparison below catches any further write.
    const int saves = writesOf(Ssystem::primary);
    // Counters that would win a running level. The loss already on record must outweigh them.
    setWaves(3, 3, 0);
    gm().lastWaveFinished();
    EXPECT_FALSE(gm().gameWon);
    EXPECT_EQ(writesOf(Ssystem::primary), saves) << "no second loss sequence either";
}

TEST_F(LevelTest, SeasonProgressRisesToTheLevelAfterTheWonOne) {
    struct Case {
        const char* season;
        int lvlId, before, after;
    };
    // Progress becomes the larger of its old value and lvlId + 1. Level 5 lifts 3 to 6, level 2
    // would give 3 and leaves 6 alone, level 5 again changes nothing, and level 20 lifts the other
    // season from 0 to 21.
    const Case cases[] = {{"jan_22", 5, 3, 6}, {"jan_22", 2, 6, 6}, {"jan_22", 5, 6, 6}, {"sep_22", 20, 0, 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.season) + " level " + std::to_string(c.lvlId));
        ps::resetToDefaults();
        startLevel();
        gm().lvlId = c.lvlId;
        // A reference to the counter of the row's season, so the value read after the call is the
        // live one.
        int& progress = std::string(c.season) == "jan_22" ? ps::jan_22_maxLevel : ps::sep_22_maxLevel;
        progress = c.before;
        gm().monthlyOrPermaLvCheck(c.season);
        EXPECT_EQ(progress, c.after);
    }
    ps::resetToDefaults();
    // A season name without a counter must pass without raising this one.
    gm().monthlyOrPermaLvCheck("jan_23");
    EXPECT_EQ(ps::jan_22_maxLevel, 0);
}

TEST_F(LevelTest, WitsAndGambitLevelsCountTheirWinsAndLosses) {
    startLevel();
    // Both flags are set to show which one counts: the wits streak goes from 4 to 5 and the gambit
    // count stays at 0.
    gm().isWitsLev = gm().isGambitLev = true;
    Gmanager::WitsWinStreak = 4;
    gm().gameIsWon();
    EXPECT_EQ(Gmanager::WitsWinStreak, 5);
    EXPECT_EQ(ps::gambitWinCount, 0) << "a wits win is not a gambit win";

    // A new level brings a new level manager, so the flag has to be set again before the loss can
    // clear the streak.
    startLevel();
    gm().isWitsLev = true;
    ps::lives = 0;
    gm().CheckLives();
    EXPECT_EQ(Gmanager::WitsWinStreak, 0);
}

// Three wins around the threshold. Without a controller the default applies: 3 to 4 unlocks
// nothing, 4 to 5 does. With the fake controller the threshold is 2, so 1 to 2 is enough, and the
// pop-up is requested for position 1.
TEST_F(LevelTest, GambitWinReachingTheThresholdUnlocksTheAchievement) {
    startLevel();
    gm().isGambitLev = true;
    ps::gambitWinCount = 3;
    gm().gameIsWon();
    EXPECT_EQ(ps::gambitWinCount, 4);
    EXPECT_FALSE(ps::gambitAchUnlocked);

    startLevel();
    gm().isGambitLev = true;
    gm().gameIsWon();
    EXPECT_EQ(ps::gambitWinCount, achievementRelay::defaultGambitWinsForAch);
    EXPECT_TRUE(ps::gambitAchUnlocked);

    ps::gambitWinCount = 1;
    // Cleared so that the final check proves this win set the flag, not the one before it.
    ps::gambitAchUnlocked = false;
    startLevel();
    auto* achievements = object("Level").AddComponent<fakeAchievements>();
    gm().isGambitLev = true;
    gm().PG = achievements;
    gm().gameIsWon();
    EXPECT_THAT(achievements->unlocked, ::testing::ElementsAre(1));
    EXPECT_TRUE(ps::gambitAchUnlocked);
}

// A backup written after a primary that failed twice would hold the win
// while the marker still sends the loader to the old primary: the save
// stops there, tells the player, and keeps the win in memory.
TEST_F(LevelTest, WinRetriesAFailedPrimaryWriteOnceAndStopsAfterASecondFailure) {
    // The failed writes end in a logged message that this test looks for, so errors in the log are
    // part of the plan.
    errorsExpected = true;
    struct Case {
        int failures, primaryWrites, backupWrites;
        bool told;
    };
    // Failed attempts count as writes. With one failure the primary is tried twice, then the
    // backup is written once. With two failures the primary is still tried just twice, the backup
    // is left alone and the message appears.
    for (const Case c : {Case{1, 2, 1, false}, Case{2, 2, 0, true}}) {
        SCOPED_TRACE(c.failures);
        startLevel();
        Log::clear();
        files.writes.clear();
        // Keyed by file path: the next so many writes to the primary fail, while the backup file
        // would still accept one.
        files.failNext[*Ssystem::path(Ssystem::primary)] = c.failures;
        gm().gameIsWon();
        EXPECT_EQ(writesOf(Ssystem::primary), c.primaryWrites);
        EXPECT_EQ(writesOf(Ssystem::backup), c.backupWrites);
        EXPECT_EQ(Log::contains("Progress could not be saved: "), c.told);
    }
}

// The two permissions work independently: regboostsAllowed decides over the life, coin and drop
// boosts together, shieldBAllowed over the shield. An allowed boost is used up and one that is not
// allowed stays owned, hence the negated expectations.
TEST_F(LevelTest, BoostsAreUsedUpOnlyAsTheLevelAllows) {
    struct Case {
        bool regular, shield;
    };
    for (const Case c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(std::to_string(c.regular) + std::to_string(c.shield));
        startLevel();
        gm().regboostsAllowed = c.regular;
        gm().shieldBAllowed = c.shield;
        ps::haslifeboost = ps::hascoineboost = ps::hasdropboost = ps::hasshieldboost = true;
        gm().consumeBoosts();
        EXPECT_EQ(ps::haslifeboost, !c.regular);
        EXPECT_EQ(ps::hascoineboost, !c.regular);
        EXPECT_EQ(ps::hasdropboost, !c.regular);
        EXPECT_EQ(ps::hasshieldboost, !c.shield);
    }
}

namespace {

// A stand-in ally noting what the level manager passes on.
class fakeAlly : public allyRelay {
public:
    // One list for all the calls, so their order is checked along with their amounts.
    std::vector<std::string> calls;
    void getMoney(int n) override { calls.push_back("kill " + std::to_string(n)); }
    void getMoneyFromSale(int money) override { calls.push_back("sale " + std::to_string(money)); }
    void towerSold() override { calls.push_back("its tower sold"); }
    // Notes whether the reference points to a live spot, so a call that arrives without its node
    // reads differently.
    void PlayerBuiltTurret(Ref<nodes> node) override { calls.push_back(std::string("built") + (node ? " on a spot" : "")); }
    void PlayerSoldTurrets() override { calls.push_back("player sold"); }
};

}  // namespace

TEST_F(LevelTest, RelaysReachTheAllyOfACoopLevelAndNothingElse) {
    startLevel();
    // Run twice with the same calls, first without an ally and then with one, so the difference
    // lies in the tovik field alone.
    auto relayAll = [](Gmanager& gm) {
        gm.giveTovikMoney(50);
        gm.giveTovkMoney(120);
        gm.notfyTovikOfSelling();
        gm.tellTovikPlayerBuilt(GameObject::Create("Spot")->AddComponent<nodes>());
        gm.tellTovikPlayersold();
    };
    const int money = ps::Money;
    relayAll(gm());  // no ally: nothing happens, nothing fails
    EXPECT_EQ(ps::Money, money);

    auto* ally = GameObject::Create("Ally")->AddComponent<fakeAlly>();
    gm().tovik = ally;
    relayAll(gm());
    EXPECT_THAT(ally->calls,
                ::testing::ElementsAre("kill 50", "sale 120", "its tower sold", "built on a spot", "player sold"));
    EXPECT_EQ(ps::Money, money) << "the ally's income is not the player's";
}
