// Owner tags through upgrades and sales, by the player and by the ally, and
// what the ally is told.

#include "TowersTest.h"
#include "level/allyRelay.h"

namespace tw {
namespace {

using typing = turrete::typing;

// Records what the ally is told: income and number of its own sales, sales by the player, and the
// spots the player built on. getMoney does nothing, as no test here looks at it.
class FakeAlly : public allyRelay {
public:
    int saleIncome = 0, towersSold = 0, playerSales = 0;
    std::vector<Ref<nodes>> playerBuilds;
    void getMoney(int) override {}
    void getMoneyFromSale(int money) override { saleIncome += money; }
    void towerSold() override { ++towersSold; }
    void PlayerBuiltTurret(Ref<nodes> node) override { playerBuilds.push_back(node); }
    void PlayerSoldTurrets() override { ++playerSales; }
};

class OwnershipTest : public TowersTest {
public:
    OwnershipTest() {
        // The ally and the multiplayer flag are set inside the batch, so the level manager is
        // fully wired when the batch closes.
        engine.beginBatch();
        GameObject& level = object("GM");
        ally = level.AddComponent<FakeAlly>();
        gm = level.AddComponent<Gmanager>();
        gm->lvlIsMultiPlayer_tovik = true;
        gm->tovik = Ref<allyRelay>(ally);
        engine.endBatch();
        // The build manager is a member and was made before this constructor body ran, so it has
        // to be given the level manager afterwards.
        manager.GM = Ref<Gmanager>(gm);
        step();
    }

    // A tower built by the ally on a new spot (as the ally builds: owner "tovik").
    turrete& allyTower(const Template& tmpl, nodes& spot) {
        GameObject* o = Object::Instantiate(tmpl, spot.GetBuildPosition(), Quaternion::identity());
        spot.turret = Ref<GameObject>(o);
        auto& t = *o->GetComponent<turrete>();
        // Spot and tower are linked in both directions before the first step. Selecting the tower
        // later leads back to its spot through this reference.
        t.turNode = Ref<nodes>(spot);
        t.Turowner = "tovik";
        step();
        return t;
    }

    // The next level's price of 300 is unlike the first level's, so a sale that used the wrong
    // level would show in the coins.
    Template upgradable(typing kind, int price = 100) {
        return towerTemplate(kind, [&](turrete& t) {
            t.isUpgradable = true;
            t.upg_cost = 10;
            t.tur_price = price;
            t.nextTowerForUpg = towerTemplate(kind, [](turrete& next) { next.tur_price = 300; });
        });
    }

    buildManager& manager = makeManager();
    FakeAlly* ally = nullptr;
    Gmanager* gm = nullptr;
};

TEST_F(OwnershipTest, PlayerBuildsAreReportedToTheAlly) {
    nodes& spot = readySpot({0, 0, 0});
    player_stats::Money = 10;
    manager.SelectTurretToBuild(blueprint(towerTemplate(towerType("slipper")), 10));
    press(spot);
    ASSERT_EQ(ally->playerBuilds.size(), 1u);
    EXPECT_EQ(ally->playerBuilds[0].get(), &spot);
}

TEST_F(OwnershipTest, PlayerUpgradeOfAnAllyTowerBelongsToThePlayer) {
    nodes& spot = readySpot({0, 0, 0});
    turrete& theirs = allyTower(upgradable(towerType("boot")), spot);
    // Exactly the upgrade cost, so the purchase must succeed and leave 0.
    player_stats::Money = 10;
    press(theirs);
    EXPECT_EQ(manager.selectedTNode.get(), &spot);
    manager.UpgradTower();
    step();
    turrete& upgraded = *towerOn(spot);
    // An upgrade replaces the tower object. The new one takes its owner from whoever upgraded, not
    // from the tower it replaces.
    EXPECT_NE(&upgraded, &theirs);
    EXPECT_EQ(upgraded.Turowner, "player");
    EXPECT_EQ(upgraded.turNode.get(), &spot);
    EXPECT_EQ(player_stats::Money, 0);
}

TEST_F(OwnershipTest, AllyUpgradeOfAPlayerTowerBelongsToTheAlly) {
    nodes& spot = readySpot({0, 0, 0});
    player_stats::Money = 0;
    // Price 0 lets the player build without coins; the tower starts as the player's and changes
    // hands only through the ally's upgrade.
    manager.SelectTurretToBuild(blueprint(upgradable(towerType("flu")), 0));
    press(spot);
    step();
    towerOn(spot)->Tovik_self_upg(spot);
    step();
    turrete& upgraded = *towerOn(spot);
    EXPECT_EQ(upgraded.Turowner, "tovik");
    EXPECT_EQ(upgraded.turNode.get(), &spot);
}

TEST_F(OwnershipTest, SellingAnAllySprayThroughThePanel) {
    nodes& spot = readySpot({0, 0, 0});
    // Set by hand, because allyTower places the tower directly and does not go through the build
    // manager.
    player_stats::builtsprays = 1;
    player_stats::Money = 0;
    turrete& theirs = allyTower(upgradable(towerType("poison"), 75), spot);
    press(theirs);
    manager.sell_selected_tower();
    // Half of 75 in whole coins: 37.5 is cut to 37.
    EXPECT_EQ(player_stats::Money, 37);
    EXPECT_EQ(player_stats::builtsprays, 0);
    EXPECT_EQ(ally->towersSold, 1);
    EXPECT_EQ(ally->playerSales, 0);  // not one of the player's own
    step();
    EXPECT_TRUE(spot.isEmpty());
}

TEST_F(OwnershipTest, SellingAnOwnTowerTellsTheAllyThePlayerSold) {
    nodes& spot = readySpot({0, 0, 0});
    player_stats::Money = 0;
    manager.SelectTurretToBuild(blueprint(upgradable(towerType("slipper")), 0));
    press(spot);
    step();
    press(*towerOn(spot));
    manager.sell_selected_tower();
    EXPECT_EQ(ally->playerSales, 1);
    EXPECT_EQ(ally->towersSold, 0);
    // Half of the tower's own tur_price of 100. The blueprint's price of 0 plays no part in the
    // sale.
    EXPECT_EQ(player_stats::Money, 50);
}

TEST_F(OwnershipTest, AllySaleCreditsTheFullPriceToTheAlly) {
    nodes& spot = readySpot({0, 0, 0});
    player_stats::builtsprays = 1;
    player_stats::Money = 0;
    turrete& theirs = allyTower(upgradable(towerType("poison"), 75), spot);
    theirs.Tovik_self_sell();
    theirs.Tovik_self_sell();  // a second call in the same frame sells nothing more
    // The ally gets the whole 75, not the half a panel sale pays; 150 would mean the second call
    // had counted too.
    EXPECT_EQ(ally->saleIncome, 75);
    EXPECT_EQ(player_stats::Money, 0);
    // Unlike a sale through the panel, the ally's own sale leaves the spray count alone.
    EXPECT_EQ(player_stats::builtsprays, 1);
    step();
    EXPECT_TRUE(spot.isEmpty());
}

// No Gmanager is attached here, so there is nobody to report to; upgrading and selling must still
// do their work on the spot.
TEST_F(TowersTest, AllyCallsWorkWithoutAnAllyOrALevelManager) {
    makeManager();
    nodes& spot = readySpot({0, 0, 0});
    turrete& tower = placeTower(towerTemplate(towerType("slipper"), [&](turrete& t) {
        t.nextTowerForUpg = towerTemplate(towerType("boot"));
    }), spot.GetBuildPosition());
    // Only the spot's side of the link is set by hand. Tovik_self_upg is handed the spot as its
    // argument, and the new tower can then be sold from it.
    spot.turret = Ref<GameObject>(&tower.gameObject());
    step();
    tower.Tovik_self_upg(spot);
    step();
    turrete& upgraded = *towerOn(spot);
    EXPECT_EQ(upgraded.Turowner, "tovik");
    upgraded.Tovik_self_sell();
    step();
    EXPECT_TRUE(spot.isEmpty());
}

}  // namespace
}  // namespace tw
