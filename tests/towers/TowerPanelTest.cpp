// The tower panel's name, numbers, upgrade change and sale value, and the
// side of the screen it docks to.

#include "TowersTest.h"
#include "towers/TowerFacts.h"

namespace tw {
namespace {

// Builds a tower the way a player does, by pressing a spot and then the tower, so the tests read
// the text the panel really shows.
class TowerPanelTest : public TowersTest {
public:
    TowerPanelTest() : manager(makeManager()), spot(readySpot({0, 0, 0})) {}

    // The first press builds on the spot, the step lets the new tower start, and the second press
    // opens its panel. The reference returned is to the panel's live text, so later steps can
    // change it.
    const std::string& statsOf(const Template& tmpl) {
        // No money is enough because the blueprint costs 0; the sale value comes from the
        // template's own tur_price.
        player_stats::Money = 0;
        manager.SelectTurretToBuild(blueprint(tmpl, 0));
        press(spot);
        step();
        press(*towerOn(spot));
        return manager.Tower_Stats_text->text;
    }

    // Declared before the spot because members are initialised in this order, and the spot takes
    // the registered manager when it starts.
    buildManager& manager;
    nodes& spot;
};

TEST_F(TowerPanelTest, ShowsTheNumbersAndWhatTheUpgradeChanges) {
    const Template next = towerTemplate(towerType("slipper"), [&](turrete& t) {
        t.bulletTemplate = bulletTemplate(10, 14);
        t.fireRate = 2;
        t.range = 6.5f;
    });
    const Template first = towerTemplate(towerType("slipper"), [&](turrete& t) {
        t.bulletTemplate = bulletTemplate(10, 10);
        t.fireRate = 1.5f;
        // Same range as the upgrade, so that line shows one number and no arrow.
        t.range = 6.5f;
        // An odd price shows the rounding: half of 101 is 50.5, shown as 50.
        t.tur_price = 101;
        t.isUpgradable = true;
        t.nextTowerForUpg = next;
    });
    EXPECT_EQ(statsOf(first), "Damage 10 \u2192 14\nShots per second 1.5 \u2192 2\nRange 6.5\nSells for 50\nThis level: 0 kills, 0 damage");
    EXPECT_EQ(manager.Tower_Title_text->text, "Slipper");
}

TEST_F(TowerPanelTest, ABeamShowsDamagePerSecondAndItsSlowAndAFinalTowerSaysSo) {
    const Template beam = towerTemplate(towerType("flu"), [&](turrete& t) {
        t.use_ray = true;
        t.ray_damage = 4;
        t.range = 5;
        t.can_slow = true;
        t.slow_factor = 0.3f;
        t.tur_price = 120;
        t.isUpgradable = false;
    });
    EXPECT_EQ(statsOf(beam), "Damage per second 4\nRange 5\nSlows by 30%\nFully upgraded\nSells for 60\nThis level: 0 kills, 0 damage");
    EXPECT_EQ(manager.Tower_Title_text->text, "Bellows");
}

TEST_F(TowerPanelTest, CountsTheKillsAndTheDamageOfThisTowerOnly) {
    const Template shot = bulletTemplate(1000, 30);
    // No frame runs after the towers are placed, so only the direct hurt calls reach the record.
    turrete& tower = placeTower(towerTemplate(towerType("slipper"), [&](turrete& t) { t.bulletTemplate = shot; }), {});
    turrete& other = placeTower(towerTemplate(towerType("slipper")), {5, 0, 0});
    enemy& ant = makeAnt({1, 0, 0}, 50);
    tower.hurt(ant, 30);
    EXPECT_EQ(TowerFacts::record(tower.kills, tower.damageDone), "This level: 0 kills, 30 damage");
    tower.hurt(ant, 30);  // only the 20 health left counts
    tower.hurt(ant, 30);  // a dead ant is no second kill
    EXPECT_EQ(TowerFacts::record(tower.kills, tower.damageDone), "This level: 1 kill, 50 damage");
    EXPECT_EQ(other.kills, 0);
    // The damage is rounded to a whole number, 7.6 to 8.
    EXPECT_EQ(TowerFacts::record(2, 7.6f), "This level: 2 kills, 8 damage");
}

TEST_F(TowerPanelTest, TheOpenPanelFollowsTheTowersRecord) {
    statsOf(towerTemplate(towerType("slipper"), [&](turrete& t) { t.bulletTemplate = bulletTemplate(10, 10); }));
    turrete& tower = *towerOn(spot);
    // The ant dies before the next step, so no shot can add to the 50.
    tower.hurt(makeAnt({1, 0, 0}, 50), 50);
    step();
    EXPECT_TRUE(manager.Tower_Stats_text->text.ends_with("This level: 1 kill, 50 damage")) << manager.Tower_Stats_text->text;
}

TEST(TowerPanelDock, DocksOnTheHalfOfTheScreenAwayFromTheTower) {
    using Dock = TowerFacts::Dock;
    // The middle of a 1280 wide screen is 640, which already counts as the right half.
    const std::pair<float, Dock> cases[] = {
        {0, Dock::right}, {300, Dock::right}, {639, Dock::right}, {640, Dock::left}, {1279, Dock::left},
    };
    for (const auto& [x, side] : cases) EXPECT_EQ(TowerFacts::dockSide(x, 1280), side) << x;
}

}  // namespace
}  // namespace tw
