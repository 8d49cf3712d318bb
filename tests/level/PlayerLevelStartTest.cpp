// The per-level player object: starting coins and lives, the cake, the speed
// buttons, boosts and coin gains; and the level's tap damage.
#include "LevelTest.h"

#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/time/Random.h"

#include <algorithm>
#include <vector>

using namespace tw;
using ps = player_stats;

namespace {

// The pointers are raw, so use the result before the next load or destruction.
std::vector<GameObject*> cakes() {
    std::vector<GameObject*> found;
    GameObject::FindGameObjectsWithTag("Cake", found);
    return found;
}

}  // namespace

// Coins and lives are settled by the creation hooks and checked before any frame; the cake is
// placed in the frames after that.
TEST_F(LevelTest, StartingCoinsLivesAndCakeFollowTheOwnedUpgrades) {
    struct Case {
        const char* name;
        bool coin1, coin2, life1, life2, coop;
        int cakeDraw;
        int money, lives;
        const char* cake;
    };
    // Coins begin at 200, and the rows with one or two coin upgrades give 300 and 400. Lives go 1,
    // 3, 5. The co-op row owns everything yet starts with 200 and 1, while its cake still comes
    // from the same set as with both life upgrades: draw 0 gives cake_1_1, draw 2 gives cake_1_3.
    const Case cases[] = {
        {"nothing owned", false, false, false, false, false, 0, 200, 1, "nCake"},
        {"first coin upgrade", true, false, false, false, false, 0, 300, 1, "nCake"},
        {"both coin upgrades", true, true, false, false, false, 0, 400, 1, "nCake"},
        {"first life upgrade", false, false, true, false, false, 1, 200, 3, "cake_2"},
        {"both life upgrades", false, false, true, true, false, 2, 200, 5, "cake_1_3"},
        {"co-op ignores upgrades for coins and lives", true, true, true, true, true, 0, 200, 1, "cake_1_1"},
    };
    // The cases share one fixture, so each writes all four upgrade flags and the co-op field
    // again; nothing may carry over from the row before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ps::coin_upg_1 = c.coin1;
        ps::coin_upg_2 = c.coin2;
        ps::life_upg_1 = c.life1;
        ps::life_upg_2 = c.life2;
        editLevel([&](nlohmann::json& s) { fieldsOf(s, "Level", "Gmanager")["lvlIsMultiPlayer_tovik"] = c.coop; });
        loadLevel();
        EXPECT_EQ(ps::Money, c.money);
        EXPECT_EQ(ps::lives, c.lives);
        // Scripted only after the load, so the value is there for the cake draw in the next
        // frames. It is cleared below so that it cannot reach the next case.
        Random::scriptInts({c.cakeDraw});
        engine.frame(frame);
        engine.frame(frame);
        Random::clearScript();
        const auto placed = cakes();
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_EQ(placed[0]->name(), c.cake);
        EXPECT_EQ(placed[0]->transform().position(), object("CakeSpot").transform().position());
    }
}

TEST_F(LevelTest, SpeedButtonsAreEnabledByTheOwnedControls) {
    struct Case {
        bool slowmo, fastfw;
        bool normal, slow, fast;
    };
    // Normal is enabled as soon as either control is owned, because it is the way back from both;
    // Slow and Fast each follow their own flag.
    const Case cases[] = {{false, false, false, false, false},
                          {true, false, true, true, false},
                          {false, true, true, false, true},
                          {true, true, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.slowmo) + std::to_string(c.fastfw));
        ps::hasSlowmo = c.slowmo;
        ps::hasFastFw = c.fastfw;
        loadLevel();
        // Right after the load even Normal is locked, whatever is owned; the first frame opens the
        // buttons.
        EXPECT_FALSE(object("Speed/Normal").GetComponent<Button>()->interactable);
        engine.frame(frame);
        EXPECT_EQ(object("Speed/Normal").GetComponent<Button>()->interactable, c.normal);
        EXPECT_EQ(object("Speed/Slow").GetComponent<Button>()->interactable, c.slow);
        EXPECT_EQ(object("Speed/Fast").GetComponent<Button>()->interactable, c.fast);
    }
}

TEST_F(LevelTest, LevelStartResetsSpraysHidesBoostIndicatorsAndMarksTheDecemberSeason) {
    // The two values sit on either side of the limit: 20 leaves the season unfinished, 21 marks it
    // finished.
    for (const int december : {20, 21}) {
        SCOPED_TRACE(december);
        ps::finishedMonthlyChallengesdec = false;
        ps::dec_21_maxLevel = december;
        // Stands for sprays counted in an earlier level; the start must bring the static back to
        // 0.
        ps::builtsprays = 3;
        startLevel();
        EXPECT_EQ(ps::builtsprays, 0);
        EXPECT_EQ(ps::finishedMonthlyChallengesdec, december > 20);
        for (const char* indicator : {"Boosts/Life", "Boosts/Coin", "Boosts/Drop"}) EXPECT_FALSE(shown(indicator));
    }
}

TEST_F(LevelTest, BoostsApplyAbsolutelyThreeTenthsOfASecondAfterTheStart) {
    ps::hascoineboost = ps::haslifeboost = ps::hasdropboost = true;
    startLevel();
    EXPECT_TRUE(ps::boostingAllowed);
    // The drop boost works from the first frame, unlike the other two: 10 x 1.5 = 15, so 200
    // becomes 215.
    gm().givePlayerMoney(10);
    runFor(0.2);
    EXPECT_EQ(ps::Money, 215) << "not yet: 200 + 10 with the drop boost";
    EXPECT_EQ(ps::lives, 1);
    // The two runs add up to 0.4 seconds, past the 0.3 second delay. Coins are then set to 300,
    // not raised to 315, and lives go from 1 to 2.
    runFor(0.2);
    EXPECT_EQ(ps::Money, 300) << "the coins earned meanwhile are replaced";
    EXPECT_EQ(ps::lives, 2);
    for (const char* indicator : {"Boosts/Life", "Boosts/Coin", "Boosts/Drop"}) EXPECT_TRUE(shown(indicator));
}

TEST_F(LevelTest, CoopLevelStillTakesTheCoinBoost) {
    // Lives staying at 1 shows that the life upgrade is ignored in co-op; the 300 coins come from
    // the boost, as the co-op start is 200.
    ps::coin_upg_2 = ps::life_upg_2 = true;
    ps::hascoineboost = true;
    editLevel([](nlohmann::json& s) { fieldsOf(s, "Level", "Gmanager")["lvlIsMultiPlayer_tovik"] = true; });
    startLevel();
    runFor(0.4);
    EXPECT_EQ(ps::Money, 300);
    EXPECT_EQ(ps::lives, 1);
}

TEST_F(LevelTest, ALevelWithoutBoostsNeitherAppliesNorUsesThem) {
    ps::hascoineboost = ps::hasdropboost = true;
    editLevel([](nlohmann::json& s) { fieldsOf(s, "Level", "Gmanager")["regboostsAllowed"] = false; });
    startLevel();
    // Well past the 0.3 seconds after which boosts would have been applied.
    runFor(1.0);
    EXPECT_FALSE(ps::boostingAllowed);
    EXPECT_EQ(ps::Money, 200);
    EXPECT_FALSE(shown("Boosts/Coin"));
    // The drop boost is owned but not allowed here, so 50 pays 50 and not 75.
    gm().givePlayerMoney(50);
    EXPECT_EQ(ps::Money, 250);
    // Even with no lives left, CheckLives must leave the boost flag set, since this level never
    // applied it.
    ps::lives = 0;
    gm().CheckLives();
    EXPECT_TRUE(ps::hascoineboost) << "kept for a level that allows it";
}

TEST_F(LevelTest, DropBoostPaysTheMultipliedAmountInSinglePrecisionTruncated) {
    struct Case {
        int amount;
        float multi;
        bool drop, allowed;
        int gain;
    };
    // The multiplier counts only when the boost is both owned and allowed; otherwise the plain
    // amount is paid, as in the rows that gain 5 and 50. With it, 5 x 1.5 = 7.5 pays 7 and 1 x 1.5
    // pays 1.
    const Case cases[] = {
        {5, 1.5f, true, true, 7},     {50, 1.5f, true, true, 75},  {1, 1.5f, true, true, 1},
        {3, 1.5f, true, true, 4},     {5, 1.5f, true, false, 5},   {50, 1.5f, false, true, 50},
        {10, 0.7f, true, true, 7},    // 0.7f * 10 rounds to 7.0f; in double it would truncate to 6
        {-3, 1.5f, true, true, -4},   // toward zero
    };
    // One started level serves all rows. The flags are set after the start because the start
    // writes boostingAllowed itself, and Money is put back to 100 so that gains do not add up.
    startLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.amount) + " x " + std::to_string(c.multi));
        ps::hasdropboost = c.drop;
        ps::boostingAllowed = c.allowed;
        player().coinMulti = c.multi;
        ps::Money = 100;
        player().getMoney(c.amount);
        EXPECT_EQ(ps::Money, 100 + c.gain);
    }
}

TEST_F(LevelTest, TapDamageFollowsTheLevelRulesAndTapUpgrades) {
    struct Case {
        bool allowed, equality;
        int upgrades;
        float damage;
    };
    // The rules apply in order: tapping not allowed gives 0 whatever else is set, equality gives 5
    // whatever the upgrades, and only then do 0, 1 and 2 upgrades give 4, 8 and 15. A count
    // outside that range, such as 3, falls back to 4.
    const Case cases[] = {{false, true, 2, 0}, {false, false, 0, 0}, {true, true, 2, 5}, {true, true, 0, 5},
                          {true, false, 2, 15}, {true, false, 1, 8},  {true, false, 0, 4}, {true, false, 3, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.allowed) + std::to_string(c.equality) + std::to_string(c.upgrades));
        ps::tapUpgs = c.upgrades;
        editLevel([&](nlohmann::json& s) {
            auto& f = fieldsOf(s, "Level", "Gmanager");
            f["TappingAllowed"] = c.allowed;
            f["tappingEquality"] = c.equality;
        });
        // The damage is already set by the creation hooks, so no frame is run.
        loadLevel();
        EXPECT_FLOAT_EQ(ps::pressDamage, c.damage);
    }
}

TEST_F(LevelTest, UpdateStatsRecomputesStartingCoinsAndLives) {
    startLevel();
    // Changed after the start, so the stored start values are stale until updateStats runs. The
    // second life upgrade gives 5 lives even without the first.
    ps::coin_upg_1 = ps::life_upg_2 = true;
    player().updateStats();
    EXPECT_EQ(player().startMoney, 300);
    EXPECT_EQ(player().startLives, 5);
    // Recomputing must not touch the primary save.
    EXPECT_EQ(writesOf(Ssystem::primary), 0);
}

TEST_F(LevelTest, OnlyTheFirstLiveLevelManagerRegistersAndPlaysMusic) {
    // Left in the script on purpose: if the music draw took from this stream, the 1 would be gone
    // when Range(0, 5) asks for it below.
    Random::scriptInts({1});
    startLevel();
    ASSERT_EQ(Gmanager::GMInstance.get(), &gm());
    const AudioSource& music = *object("Level").GetComponent<AudioSource>();
    EXPECT_NE(std::find(gm().clips.begin(), gm().clips.end(), music.clip), gm().clips.end()) << music.clip;
    EXPECT_EQ(Random::Range(0, 5), 1) << "the track is drawn from the presentation stream, not the simulation's";
    EXPECT_TRUE(music.loop);
    EXPECT_TRUE(music.isPlaying());

    GameObject* second = GameObject::Create("Second");
    // Inactive while it is put together, so the manager's creation hook runs at SetActive(true),
    // when its source and clips are already set.
    second->SetActive(false);
    auto* secondMusic = second->AddComponent<AudioSource>();
    auto* secondManager = second->AddComponent<Gmanager>();
    secondManager->musicSource = secondMusic;
    secondManager->clips = {"other"};
    second->SetActive(true);
    EXPECT_EQ(Gmanager::GMInstance.get(), &gm());
    EXPECT_FALSE(secondMusic->isPlaying());

    // A manager of a destroyed scene no longer holds the slot.
    Object::Destroy(&object("Level"));
    // The slot is read only after a frame has completed the destruction.
    engine.frame(frame);
    EXPECT_FALSE(Gmanager::GMInstance);
}
