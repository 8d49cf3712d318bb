// The ally's tier, build chances, spending, opening build-up, revenge and
// spite, and the record of the player's spots.

#include "AllyTest.h"

#include <set>

namespace tw {
namespace {

using Tier = multiPlayerManager_a::typing;

struct TierCase {
    int draw;
    multiPlayerManager_a::typing tier;
};

class AllyTierTest : public AllyTest, public ::testing::WithParamInterface<TierCase> {};

TEST_P(AllyTierTest, TierDrawBands) {
    Random::scriptInts({GetParam().draw});
    ally->drawTier();
    EXPECT_EQ(ally->AI, GetParam().tier);
}

// The draws sit on the edges of the bands: 0 and 3 give intermedeate, 4 and 7 expert, 8 and 9
// noob. Moving a limit by one makes a case fail.
INSTANTIATE_TEST_SUITE_P(Draws, AllyTierTest,
                         ::testing::Values(TierCase{0, Tier::intermedeate}, TierCase{3, Tier::intermedeate},
                                           TierCase{4, Tier::expert}, TierCase{7, Tier::expert},
                                           TierCase{8, Tier::noob}, TierCase{9, Tier::noob}));

// Every value the build roll can take, and how many of them start a build:
// 4 in 5 for noob, 4 in 7 for intermedeate, 4 in 6 for expert.
TEST_F(AllyTest, BuildRollsGiveEachTierItsChance) {
    // The number beside each tier is how many different values its roll can take.
    const std::pair<Tier, std::size_t> tiers[] = {{Tier::noob, 5}, {Tier::intermedeate, 7}, {Tier::expert, 6}};
    for (const auto& [tier, outcomes] : tiers) {
        ally->AI = tier;
        std::set<int> seen;
        // With at most seven outcomes, 2000 rolls make it practically certain that each one turns
        // up. The fixture seeds Random, so the result is also the same on every run.
        for (int i = 0; i < 2000; ++i) seen.insert(ally->buildingChanceCalculator());
        EXPECT_EQ(seen.size(), outcomes);
        // The set is sorted, so its last element is the highest roll. Each tier reaches 9 and has
        // four values above the threshold; only the number of values at or below it differs.
        EXPECT_EQ(*seen.rbegin(), 9);
        EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [&](int r) { return r > ally->buildingThreshold; }), 4);
    }
}

TEST_F(AllyTest, CreditsEqualToThePriceBuildAndLeaveZero) {
    ally->AI = Tier::noob;
    // Exactly one tower's price, so a strict comparison of credits with the price would build
    // nothing.
    ally->credits = towerPrice;
    Random::scriptInts({0, 0});  // the opening spot draws: InitGameNode[0], AllNode[0]
    ally->StartCoroutine(ally->checkNodeAvailability());
    runFor(1.3 + 4.6);
    EXPECT_EQ(ally->credits, 0);
    ASSERT_NE(towerOn(*spots[0]), nullptr);
    EXPECT_EQ(towerOn(*spots[0])->Turowner, "tovik");
    EXPECT_EQ(towerOn(*spots[0])->turNode.get(), spots[0]);
}

TEST_F(AllyTest, CreditsEqualToTheUnlockOrUpgradePriceAreSpent) {
    spots[2]->isLocked = true;
    ally->credits = multiPlayerManager_a::unlockPrice;
    ally->considerOtherActionExp(2);
    EXPECT_FALSE(spots[2]->isLocked);
    EXPECT_EQ(ally->credits, 0);

    // The fixture's template has an upg_cost of 60 and a successor priced at 250. Reading 250
    // below therefore proves that the tower was replaced by its upgrade and did not merely change
    // owner.
    turrete& mine = playerTower(*spots[1]);
    ally->credits = mine.upg_cost;
    ally->considerOtherActionExp(1);
    step();
    EXPECT_EQ(ally->credits, 0);
    EXPECT_EQ(towerOn(*spots[1])->tur_price, 250);  // the player's tower, upgraded, is now the ally's
    EXPECT_EQ(towerOn(*spots[1])->Turowner, "tovik");
}

TEST_F(AllyTest, OpeningRedrawsWhileEverySpotIsTaken) {
    ally->AI = Tier::noob;
    // All four spots are taken, so any draw hits an occupied one and the coroutine has to keep
    // trying without building.
    for (nodes* s : spots) playerTower(*s);
    const int before = towersOf("player");
    ally->StartCoroutine(ally->checkNodeAvailability());
    runFor(12);
    EXPECT_EQ(towersOf("tovik"), 0);
    EXPECT_EQ(towersOf("player"), before);
    // Spot 3 is in AllNode but not in InitGameNode, so the ally can reach it only by drawing from
    // the full list. The starting 200 credits would pay for two towers, but one free spot allows
    // one.
    towerOn(*spots[3])->Tovik_self_sell();  // a spot comes free
    runFor(30);
    EXPECT_EQ(towersOf("tovik"), 1);
}

// The builder looks at the spot again when placing: a spot the player took
// during the build delay is left to the player and nothing is paid.
TEST_F(AllyTest, SpotTakenDuringTheBuildDelayIsLeftAlone) {
    ally->AI = Tier::noob;
    Random::scriptInts({0, 0});
    ally->StartCoroutine(ally->checkNodeAvailability());
    // By now spot 0 has been drawn but the tower is not yet placed, so the player's tower lands
    // inside the delay.
    runFor(1.25);
    turrete& players = playerTower(*spots[0]);
    runFor(5);
    // Comparing addresses shows that the player's own tower is still there, not a replacement. The
    // 200 credits are the starting amount, untouched.
    EXPECT_EQ(towerOn(*spots[0]), &players);
    EXPECT_EQ(ally->credits, 200);
}

TEST_F(AllyTest, NothingIsDrawnOrBuiltOnceTheLevelHasEnded) {
    ally->AI = Tier::expert;
    // Far more than any price here, so a lack of money cannot be the reason why nothing is built.
    ally->credits = 10000;
    ally->StartCoroutine(ally->checkNodeAvailability());
    runFor(0.5);
    Gmanager::gameEnded = true;
    runFor(20);
    EXPECT_EQ(towersOf("tovik"), 0);
    EXPECT_EQ(ally->credits, 10000);
}

TEST_F(AllyTest, ExpertKeepsBuildingTheOpeningTowerUntilCreditsRunShort) {
    ally->AI = Tier::expert;
    // That is 250 credits: two towers cost 200, and the 50 left is below the price of a third.
    ally->credits = 2 * towerPrice + 50;
    ally->StartCoroutine(ally->checkNodeAvailability());
    runFor(40);
    EXPECT_EQ(towersOf("tovik"), 2);  // both opening spots
    EXPECT_EQ(ally->credits, 50);
}

TEST_F(AllyTest, PlayerSpotsAreRecordedOnceAndNeverPastTheEnd) {
    // Two slots for four spots make the record run full during the first round.
    ally->playerNodesWithTurs.assign(2, Ref<nodes>());
    for (int round = 0; round < 3; ++round)
        for (nodes* s : spots) gm->tellTovikPlayerBuilt(Ref<nodes>(s));
    // Three rounds over four spots give 12 reports. The count rises with each of them, repeats
    // included, while the record stops at its two slots and keeps the first two spots.
    EXPECT_EQ(ally->playerbuiltturrs, 12);
    EXPECT_EQ(ally->turArryCounter, 2);
    EXPECT_EQ(ally->playerNodesWithTurs[0].get(), spots[0]);
    EXPECT_EQ(ally->playerNodesWithTurs[1].get(), spots[1]);
}

// One revenge scenario: a and b are the scripted draws in the order they are used, keepsEvaluating
// is what evaluate returns, and sells tells whether the recorded tower is gone afterwards.
struct RevengeCase {
    const char* name;
    multiPlayerManager_a::typing tier;
    int a, b;
    bool keepsEvaluating, spiteful, sells;
};

class AllyRevengeTest : public AllyTest, public ::testing::WithParamInterface<RevengeCase> {};

TEST_P(AllyRevengeTest, EarlyRevengeAfterTwoSales) {
    const RevengeCase& c = GetParam();
    ally->AI = c.tier;
    // playerTower also reports the spot to the ally, which gives the revenge a recorded target.
    turrete& recorded = playerTower(*spots[2]);
    ally->myTurretsSold = 2;
    spawner->waveIndex = 3;
    // Starting from zero makes the credits checked later equal to what the sale brought in.
    ally->credits = 0;
    ally->buildingThreshold = 100;  // nothing is built meanwhile
    // Scripted last, right before evaluate, so that no step of the set-up uses up the values.
    Random::scriptInts({c.a, c.b});
    EXPECT_EQ(ally->evaluate(), c.keepsEvaluating);
    EXPECT_EQ(ally->spiteful, c.spiteful);
    runFor(1.2 + 1.55 * spotCount + 0.5);
    // The tower counts as sold when the spot is empty or holds a different tower.
    EXPECT_EQ(!towerOn(*spots[2]) || towerOn(*spots[2]) != &recorded, c.sells);
    if (c.sells) {
        EXPECT_EQ(ally->credits, towerPrice);  // the full price
    }
    EXPECT_EQ(ally->soldPlayerTurretsForInitRevenger, c.sells);
}

// The draws straddle the limits: noob turns spiteful on 3 but gives up on 4, and expert sells on a
// second draw of 4 but not on 5. With 9 and 9 intermedeate still sells, and without spite.
INSTANTIATE_TEST_SUITE_P(
    Cases, AllyRevengeTest,
    ::testing::Values(RevengeCase{"noobTurnsSpiteful", Tier::noob, 3, 0, true, true, false},
                      RevengeCase{"noobGivesUp", Tier::noob, 4, 0, false, false, false},
                      RevengeCase{"expertSpitefulAndSells", Tier::expert, 0, 4, true, true, true},
                      RevengeCase{"expertSpitefulOnly", Tier::expert, 0, 5, true, true, false},
                      RevengeCase{"intermedeateSellsWithoutSpite", Tier::intermedeate, 9, 9, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct ToleranceCase {
    int draw;
    bool spiteful;
};

class AllyToleranceTest : public AllyTest, public ::testing::WithParamInterface<ToleranceCase> {};

TEST_P(AllyToleranceTest, ReachingTheToleranceEndsNormalPlay) {
    startAlly();
    ally->credits = 0;
    // The count equals the tolerance exactly, so reaching it is enough; it need not be exceeded.
    ally->myTurretsSold = ally->SellingTolerance;
    // The greeting's draw (2.42 s), then the spite draw after the loop's first second.
    runFor(2.3);
    // Scripted shortly before the greeting's draw, which takes the 9 and leaves the second value
    // for the spite draw.
    Random::scriptInts({9, GetParam().draw});
    runFor(2.0);
    EXPECT_EQ(ally->spiteful, GetParam().spiteful);
    // Without spite the ally is switched off altogether; with it, it stays enabled and goes on.
    EXPECT_EQ(ally->enabled(), GetParam().spiteful);
}

// 2 is the highest draw shown to turn the ally spiteful, and 3 already ends its play.
INSTANTIATE_TEST_SUITE_P(Draws, AllyToleranceTest,
                         ::testing::Values(ToleranceCase{2, true}, ToleranceCase{3, false}, ToleranceCase{9, false}));

TEST_F(AllyTest, SpiteModeSellsTowersUntilTheLevelEnds) {
    for (nodes* s : spots) playerTower(*s);
    ally->AI = Tier::noob;
    ally->spiteful = true;
    ally->SellingTolerance = 5;
    startAlly();
    // Set again after the start, so that the test does not depend on what the set-up does to the
    // flag.
    ally->spiteful = true;
    runFor(40);
    EXPECT_LT(towersOf("player"), spotCount);
    // The ally starts with 200, so a higher amount shows that the sales paid it.
    EXPECT_GT(ally->credits, 200);
    Gmanager::gameEnded = true;
    runFor(5);
    EXPECT_FALSE(ally->enabled());
}

TEST_F(AllyTest, KillsAndSalesPayTheAlly) {
    gm->giveTovikMoney(30);
    gm->giveTovkMoney(100);
    // The starting 200 plus 30 and 100.
    EXPECT_EQ(ally->credits, 330);
    gm->notfyTovikOfSelling();
    EXPECT_EQ(ally->myTurretsSold, 1);
}

// A random index into an empty list would be out of range, so each of these steps must cope with
// having nothing to choose from.
TEST_F(AllyTest, EmptyArraysDrawNothing) {
    ally->AllNode.clear();
    ally->InitGameNode.clear();
    ally->sportTojinx.clear();
    ally->turretToBuild.clear();
    ally->P2Imgsprt.clear();
    ally->choosePlayer2Profile();
    ally->Jinx();
    ally->StartCoroutine(ally->checkNodeAvailability());
    ally->StartCoroutine(ally->sellOffTurrets());
    runFor(5);
    EXPECT_EQ(ally->credits, 200);
}

}  // namespace
}  // namespace tw
