// Damage, death and who is paid for it.
#include "tests/enemies/AntFixture.h"

namespace tw::test {
namespace {

// Checks what TakeDamage does to an ant's health, the player's money, the ally's credits, the live
// count and the level's speed. Each test configures an ant through spawnAnt, runs one frame so
// that it starts, and then hits it directly. Payment follows the killer name set just before the
// hit. Two parameter tables cover who is paid and which speed mode a death brings.
struct PayCase {
    const char* killer;
    bool coop;
    int playerPaid;
    int allyPaid;
};

// Gives the test framework a readable name for a case in its failure messages.
void PrintTo(const PayCase& c, std::ostream* os) { *os << '"' << c.killer << "\" coop " << c.coop; }

class AntPayTest : public AntTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(AntPayTest, PaysItsWorthToTheOwnerOfTheKillingBlow) {
    const PayCase& c = GetParam();
    gm->lvlIsMultiPlayer_tovik = c.coop;
    enemy* e = spawnAnt([](enemy& a) { a.worth = 30; });
    run(0.02);
    // Money is static and may already hold a sum, so only the difference is checked.
    const int money = player_stats::Money;
    e->killer = c.killer;
    e->TakeDamage(10);
    EXPECT_TRUE(e->isDead);
    EXPECT_EQ(player_stats::Money - money, c.playerPaid);
    // The ally is paid only in a co-op level: a kill by "tovik" outside one pays nobody, nor does
    // a kill without an owner.
    EXPECT_EQ(ally->credits, c.allyPaid);
}

INSTANTIATE_TEST_SUITE_P(Owners, AntPayTest,
                         ::testing::Values(PayCase{"player", false, 30, 0}, PayCase{"player", true, 30, 0},
                                           PayCase{"tovik", true, 0, 30}, PayCase{"tovik", false, 0, 0},
                                           PayCase{"", false, 0, 0}));

TEST_F(AntTest, DamageToExactlyZeroKills) {
    enemy* e = spawnAnt([](enemy& a) { a.startHealth = 8; });
    run(0.02);
    // 8 - 7.5 leaves 0.5, so the ant lives; the next hit brings it to exactly 0. Both amounts are
    // exact in binary, so no rounding blurs the limit.
    e->TakeDamage(7.5f);
    EXPECT_FALSE(e->isDead);
    e->TakeDamage(0.5f);
    EXPECT_TRUE(e->isDead);
}

TEST_F(AntTest, HealthBarShowsTheShareOfHealthLeft) {
    Image* bar = GameObject::Create("bar")->AddComponent<Image>();
    enemy* e = spawnAnt([&](enemy& a) {
        a.startHealth = 8;
        a.healthBar_ui = bar;
    });
    run(0.02);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
    e->TakeDamage(2);
    // 6 of 8 points are left, which is 0.75 of the bar.
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.75f);
}

TEST_F(AntTest, SimultaneousLethalHitsKillOnce) {
    // A second counted ant keeps the level open, so a death counted twice would show as a count of
    // 0 and an early win.
    enemy* second = spawnAnt({}, {0, 0, 0});
    enemy* e = spawnAnt([](enemy& a) { a.worth = 40; }, {0, 0, 0});
    run(0.02);
    const int money = player_stats::Money;
    // No frame runs between the hits, so the dead ant is still there for the second one. Health
    // goes on falling, 10 - 20 = -10, but reward and count change once.
    for (int hit = 0; hit < 2; ++hit) {
        e->killer = "player";
        e->TakeDamage(10);
    }
    EXPECT_EQ(player_stats::Money - money, 40);
    EXPECT_EQ(ws->enemiesAlive, 1);
    EXPECT_FLOAT_EQ(e->health, -10);
    EXPECT_FALSE(gm->gameWon);
    second->killer = "player";
    second->TakeDamage(10);
    EXPECT_EQ(ws->enemiesAlive, 0);
    EXPECT_TRUE(gm->gameWon);
}

// An ant that reached the cake and is hit in the same frame (it is removed
// only at the end of the frame) has already left play: no reward, no second
// count.
TEST_F(AntTest, AntThatArrivedIsNotKilledInTheSameFrame) {
    ws->enemiesAlive = 5;  // keep the level running
    const int lives = player_stats::lives;
    enemy* e = spawnAnt([](enemy& a) { a.worth = 40; });
    run(0.02);
    e->EndPaath();
    const int money = player_stats::Money;
    e->killer = "player";
    e->TakeDamage(100);
    EXPECT_EQ(player_stats::Money, money);
    // Spawning raised the count to 6 and the arrival took it back to 5; the hit must not make it
    // 4.
    EXPECT_EQ(ws->enemiesAlive, 5);
    EXPECT_EQ(player_stats::lives, lives - 1);
}

TEST_F(AntTest, SpecialAntsLeaveTheLiveCountAlone) {
    ws->enemiesAlive = 3;
    const int lives = player_stats::lives;
    enemy* killed = spawnAnt([](enemy& a) {
        a.isSpecialAnt = true;
        a.worth = 70;
    });
    enemy* arriving = spawnAnt([](enemy& a) { a.isSpecialAnt = true; });
    run(0.02);
    const int money = player_stats::Money;
    killed->killer = "player";
    killed->TakeDamage(10);
    arriving->EndPaath();
    EXPECT_EQ(player_stats::Money - money, 70);
    EXPECT_EQ(player_stats::lives, lives - 1);
    // Special ants were not added on spawning, so neither the kill nor the arrival may subtract.
    // Reward and lost life still apply.
    EXPECT_EQ(ws->enemiesAlive, 3);
}

// Freezing wins when both flags are set: the scale is then 0.45, not 2.45. With neither flag it
// stays 1.
struct ModeCase {
    bool freeze;
    bool heat;
    float timeScale;
};

class AntModeTest : public AntTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(AntModeTest, DeathSwitchesTheLevelToColdOrHotMode) {
    // The spare count keeps this death from being the last one, which would win the level.
    ws->enemiesAlive = 5;
    enemy* e = spawnAnt([](enemy& a) {
        a.canFreeze = GetParam().freeze;
        a.canHeatUp = GetParam().heat;
    });
    run(0.02);
    e->TakeDamage(10);
    EXPECT_FLOAT_EQ(Time::timeScale(), GetParam().timeScale);
}

INSTANTIATE_TEST_SUITE_P(Modes, AntModeTest,
                         ::testing::Values(ModeCase{true, true, 0.45f}, ModeCase{true, false, 0.45f},
                                           ModeCase{false, true, 2.45f}, ModeCase{false, false, 1}));

}  // namespace
}  // namespace tw::test
