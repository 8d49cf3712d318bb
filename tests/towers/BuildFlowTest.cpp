// Building, upgrading, selling and the refusals of the build manager.

#include "TowersTest.h"

namespace tw {
namespace {

using typing = turrete::typing;

// Gives each test one build manager and one spot at the origin. The members are public because the
// actions in refusals() are lambdas outside the class that work on the fixture.
class BuildFlowTest : public TowersTest {
public:
    BuildFlowTest() : manager(makeManager()), spot(readySpot({0, 0, 0})) {}

    // Builds a tower of `tmpl` on a fresh spot for free and selects it.
    turrete& builtAndSelected(const Template& tmpl, const std::string& kind = "slipper") {
        nodes& here = readySpot({4, 0, 0});
        // The build runs at price 0 with no coins, and the balance is put back afterwards, so the
        // amounts a test has set before the call still hold after it.
        const int money = player_stats::Money;
        player_stats::Money = 0;
        manager.SelectTurretToBuild(blueprint(tmpl, 0, kind));
        press(here);
        player_stats::Money = money;
        step();
        turrete& tower = *towerOn(here);
        press(tower);
        return tower;
    }

    buildManager& manager;
    nodes& spot;
};

TEST_F(BuildFlowTest, BuildsTheChosenKindOnAnEmptySpotAndKeepsItChosen) {
    player_stats::Money = 250;
    manager.SelectTurretToBuild(blueprint(towerTemplate(towerType("slipper")), 100));
    press(spot);
    ASSERT_NE(towerOn(spot), nullptr);
    EXPECT_EQ(player_stats::Money, 150);
    EXPECT_EQ(spot.turret->transform().position(), spot.GetBuildPosition());
    // Manager, tower and spot are linked: the manager remembers the tower it built, and the tower
    // points back to the spot it stands on.
    EXPECT_EQ(manager.Nturret.get(), towerOn(spot));
    EXPECT_EQ(towerOn(spot)->turNode.get(), &spot);
    EXPECT_TRUE(manager.CanBuild());

    nodes& second = readySpot({3, 0, 0});
    // The kind is still chosen after the first build, so a press alone builds again: 150 - 100 =
    // 50.
    press(second);
    EXPECT_NE(towerOn(second), nullptr);
    EXPECT_EQ(player_stats::Money, 50);
}

TEST_F(BuildFlowTest, ExactPricesAreEnough) {
    // Two templates that upgrade into each other: slipper becomes boot for 30 coins, and boot
    // becomes slipper for 2 cakes. The balances below equal the price at each payment, so a check
    // that asked for more than the price would fail the test.
    const Template tower = towerTemplate(towerType("slipper"), [](turrete& t) {
        t.isUpgradable = true;
        t.upg_cost = 30;
    });
    // Successor chain: the upgrade of `tower` is paid in cakes.
    const Template cakeUpgradable = towerTemplate(towerType("boot"), [&](turrete& t) {
        t.isUpgradable = true;
        t.payWithCupcakes = true;
        t.upg_cost = 2;
        t.nextTowerForUpg = tower;
    });
    // cakeUpgradable needed tower to exist first, so the link that closes the circle can only be
    // set now, on the prototype behind the template.
    tower.prototype()->GetComponent<turrete>()->nextTowerForUpg = cakeUpgradable;

    player_stats::Money = 100;
    manager.SelectTurretToBuild(blueprint(tower, 100));
    press(spot);
    EXPECT_EQ(player_stats::Money, 0);

    player_stats::Cupcakes = 3;
    nodes& other = readySpot({2, 0, 0});
    // The last argument puts the price in cakes: 3 cakes pay for a price of 3, and the 0 coins
    // left do not matter.
    manager.SelectTurretToBuild(blueprint(tower, 3, "slipper", true));
    press(other);
    EXPECT_NE(towerOn(other), nullptr);
    EXPECT_EQ(player_stats::Cupcakes, 0);

    step();
    player_stats::Money = 30;
    press(*towerOn(spot));
    manager.UpgradTower();
    EXPECT_EQ(player_stats::Money, 0);
    step();
    // The spot is asked again after a frame, because the upgrade has put a tower of the next kind
    // on it.
    turrete& upgraded = *towerOn(spot);
    EXPECT_EQ(upgraded.tur_type, "boot");

    player_stats::Cupcakes = 2;
    press(upgraded);
    manager.UpgradTower();
    EXPECT_EQ(player_stats::Cupcakes, 0);
    step();
    // Back to slipper: the full circle has cost 30 coins and 2 cakes, and neither payment was
    // refused.
    EXPECT_EQ(towerOn(spot)->tur_type, "slipper");
    EXPECT_FALSE(shown(manager.cant_build_UI));
}

// Every refusal: its exact message in the message panel and no currency taken.
struct Refusal {
    const char* name;
    // Brings the refusal about; it runs once the balances are set, and may make further checks of
    // its own.
    std::function<void(BuildFlowTest&)> act;
    std::string expected;
    // Only the last case gives a value: an unlock costs a single cake, so the player must have 0
    // to be refused.
    int cakes = 1;  // the player's cakes (coins are 99)
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the bytes of the struct.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

// GoogleTest makes a new fixture for each entry of refusals(), so every case starts with its own
// manager and spot.
class RefusalTest : public BuildFlowTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusalTest, ShowsTheMessageAndTakesNothing) {
    // The balances miss the price by one wherever a price is the reason: 99 coins against 100, 1
    // cake against 2, and 0 cakes against 1 for the unlock. Anything deducted shows in the two
    // balance checks below.
    player_stats::Money = 99;
    player_stats::Cupcakes = GetParam().cakes;
    GetParam().act(*this);
    EXPECT_EQ(player_stats::Money, 99);
    EXPECT_EQ(player_stats::Cupcakes, GetParam().cakes);
    EXPECT_TRUE(shown(manager.cant_build_UI));
    EXPECT_EQ(message(manager), GetParam().expected);
}

std::vector<Refusal> refusals() {
    // Turns a change to a tower template into a whole upgrade case: build a slipper that has a
    // boot to become, let tune adjust it, select it and ask for the upgrade. The refusal must also
    // drop the selection, the selling panel and the range indicator.
    auto upgradeRefused = [](std::function<void(turrete&)> tune) {
        // tune is captured by copy because the returned action is stored in a Refusal and runs
        // long after this call has ended.
        return [tune](BuildFlowTest& f) {
            auto& t = f.builtAndSelected(f.towerTemplate(towerType("slipper"), [&](turrete& x) {
                x.nextTowerForUpg = f.towerTemplate(towerType("boot"));
                tune(x);
            }));
            f.manager.UpgradTower();
            EXPECT_FALSE(f.manager.selectedTurret);
            EXPECT_FALSE(f.shown(f.manager.UI_selling));
            EXPECT_FALSE(t.rangeIndicator->activeSelf());
        };
    };
    return {
        {"BuildWithTooFewCoins",
         [](BuildFlowTest& f) {
             f.manager.SelectTurretToBuild(f.blueprint(f.towerTemplate(towerType("slipper")), 100));
             f.press(f.spot);
             EXPECT_FALSE(f.spot.turret);
             // A refusal over the price keeps the chosen kind, unlike the spray limit and the
             // occupied spot below, which clear it.
             EXPECT_TRUE(f.manager.CanBuild());
         },
         "Not enough money to build this tower"},
        {"BuildWithTooFewCakes",
         [](BuildFlowTest& f) {
             f.manager.SelectTurretToBuild(f.blueprint(f.towerTemplate(towerType("slipper")), 2, "slipper", true));
             f.press(f.spot);
             EXPECT_FALSE(f.spot.turret);
             EXPECT_TRUE(f.manager.CanBuild());
         },
         "Not enough Cupcakes to build tower!"},
        {"SprayLimitBeforeThePrice",
         [](BuildFlowTest& f) {
             // One spray already counts as built, which is the limit here. The price is 0, so
             // money cannot be the reason for the refusal.
             player_stats::builtsprays = 1;
             f.manager.SelectTurretToBuild(f.blueprint(f.towerTemplate(towerType("poison")), 0, "poison"));
             f.press(f.spot);
             EXPECT_FALSE(f.spot.turret);
             EXPECT_FALSE(f.manager.CanBuild());
         },
         "Build limit for this turret reached! to build more please upgrade your spray build limit."},
        {"OccupiedSpot",
         [](BuildFlowTest& f) {
             // Any object in the turret reference makes the spot occupied; it need not be a tower.
             // The price is 0 again, to keep money out of it.
             f.spot.turret = Ref<GameObject>(&f.object("Something"));
             f.manager.SelectTurretToBuild(f.blueprint(f.towerTemplate(towerType("slipper")), 0));
             f.press(f.spot);
             // The press on an occupied spot selects that spot, and the chosen kind is dropped in
             // exchange.
             EXPECT_EQ(f.manager.selectedNode.get(), &f.spot);
             EXPECT_FALSE(f.manager.CanBuild());
         },
         "Can't build here! Choose an empty space Or click on the turret to upgrade it"},
        {"UpgradeOfAnUnupgradableTower", upgradeRefused([](turrete& t) { t.upg_cost = 0; }),
         "Tower can not be upgraded!"},
        {"UpgradeWithTooFewCoins",
         upgradeRefused([](turrete& t) {
             t.isUpgradable = true;
             t.upg_cost = 100;
         }),
         "Not enough money to upgrade tower!"},
        {"UpgradeWithTooFewCakes",
         upgradeRefused([](turrete& t) {
             t.isUpgradable = true;
             t.payWithCupcakes = true;
             t.upg_cost = 2;
         }),
         "Not enough Cupcakes to upgrade tower!"},
        {"SprayUpgradeNotBought",
         upgradeRefused([](turrete& t) {
             t.tower_type = towerType("poison");
             t.isUpgradable = true;
             // This restriction is tied to player_stats::spraylv3, the flag that
             // SprayUpgradeRestrictions sets to lift it.
             t.restriction_before_upg = "spraylv3";
         }),
         "Must purchase corresponding tower upgrade first!"},
        {"UnlockWithTooFewCoins",
         [](BuildFlowTest& f) {
             // unlockCount starts at 1, below the toggle point of 3, so the price is in coins: 100
             // x 1, one more than the 99 the player has.
             f.manager.StableUnlockPrice = 100;
             f.manager.unlockTogglePoint = 3;
             nodes& locked = f.readySpot({5, 0, 0}, true);
             f.press(locked);
             f.manager.unlockTheSpot();
             EXPECT_TRUE(locked.isLocked);
             // A refused unlock does not count, so the next price does not rise.
             EXPECT_EQ(f.manager.unlockCount, 1);
             EXPECT_FALSE(f.shown(f.manager.unlockUI));
         },
         "Insufficent Coins to unlock!"},
        {"UnlockWithTooFewCakes",
         [](BuildFlowTest& f) {
             // A count equal to the toggle point already means a price in cakes, so coins play no
             // part in this case.
             f.manager.unlockCount = 3;
             f.manager.unlockTogglePoint = 3;
             nodes& locked = f.readySpot({5, 0, 0}, true);
             f.press(locked);
             f.manager.unlockTheSpot();
             EXPECT_TRUE(locked.isLocked);
             EXPECT_FALSE(f.shown(f.manager.unlockUI));
         },
         "Insufficent Cakes to unlock!", 0},
    };
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores; GoogleTest rejects others.
INSTANTIATE_TEST_SUITE_P(EveryRefusal, RefusalTest, ::testing::ValuesIn(refusals()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuildFlowTest, SprayUpgradeRestrictions) {
    player_stats::Money = 1000;
    // Three sprays are built below, one per builtAndSelected call, so the limit has to leave room
    // for all of them.
    player_stats::allowedSprayersToBuild = 3;
    auto spray = [&](const std::string& restriction) {
        return towerTemplate(towerType("poison"), [&](turrete& t) {
            t.isUpgradable = true;
            t.upg_cost = 10;
            t.restriction_before_upg = restriction;
            t.nextTowerForUpg = towerTemplate(towerType("poison"));
        });
    };
    builtAndSelected(spray("spraylv3"), "poison");
    manager.UpgradTower();
    // The flag is not set yet: the upgrade is refused and costs nothing.
    EXPECT_EQ(player_stats::Money, 1000);

    // With the flag set the same kind of template upgrades for its price of 10: 1000 - 10 = 990.
    player_stats::spraylv3 = true;
    builtAndSelected(spray("spraylv3"), "poison");
    manager.UpgradTower();
    EXPECT_EQ(player_stats::Money, 990);

    // This other restriction text does not hold the upgrade back: 990 - 10 = 980.
    builtAndSelected(spray("anything else"), "poison");
    manager.UpgradTower();
    EXPECT_EQ(player_stats::Money, 980);
}

TEST_F(BuildFlowTest, SprayLimitIsResetBySellingOne) {
    player_stats::Money = 1000;
    const TurretBlueprint spray = blueprint(towerTemplate(towerType("poison")), 10, "poison");
    manager.SelectTurretToBuild(spray);
    press(spot);
    // One spray reaches the limit a player starts with, so the second press is refused.
    EXPECT_EQ(player_stats::builtsprays, 1);

    nodes& other = readySpot({3, 0, 0});
    press(other);
    EXPECT_FALSE(other.turret);
    EXPECT_FALSE(manager.CanBuild());

    step();
    press(*towerOn(spot));
    manager.sell_selected_tower();
    // The sale takes the count from 1 back to 0, which makes room for another spray.
    EXPECT_EQ(player_stats::builtsprays, 0);
    // The refusal above cleared the chosen kind, so it has to be chosen again before a press can
    // build.
    manager.SelectTurretToBuild(spray);
    press(other);
    EXPECT_TRUE(other.turret);
    EXPECT_EQ(player_stats::builtsprays, 1);
}

TEST_F(BuildFlowTest, SaleRefundsTheRoundedDownHalfInCoins) {
    player_stats::Money = 0;
    player_stats::Cupcakes = 0;
    turrete& tower = builtAndSelected(towerTemplate(towerType("mag"), [](turrete& t) {
        t.tur_price = 75;
        t.upg_cost = 120;
        // The flag concerns the upgrade price only; the refund below is still paid in coins and
        // the cakes stay at 0.
        t.payWithCupcakes = true;
    }));
    EXPECT_TRUE(shown(manager.UI_selling));
    // Half of 75 is 37.5, rounded down to 37; the panel and the refund must agree on it.
    EXPECT_EQ(manager.sell_price_UI->text, "Sell for 37");
    EXPECT_EQ(manager.upg_cost_UI->text, "Upgrade for 120");
    EXPECT_EQ(manager.Tower_Desc_text->text, buildManager::magD_1);

    manager.sell_selected_tower();
    EXPECT_EQ(player_stats::Money, 37);
    EXPECT_EQ(player_stats::Cupcakes, 0);
    EXPECT_FALSE(shown(manager.UI_selling));
    EXPECT_TRUE(tower.leaving());
    manager.sell_selected_tower();  // nothing selected any more
    EXPECT_EQ(player_stats::Money, 37);
    step();
    EXPECT_TRUE(spot.isEmpty());
}

TEST_F(BuildFlowTest, TowerPanelDescribesEachKind) {
    const std::pair<typing, std::string> kinds[] = {
        {towerType("slipper"), buildManager::slipperD_1}, {towerType("boot"), buildManager::bootD_1},
        {towerType("mag"), buildManager::magD_1},         {towerType("flu"), buildManager::fluD_1},
        {towerType("tapflu"), buildManager::tapfluD_1},   {towerType("poison"), buildManager::poisonD_1},
    };
    for (const auto& [kind, description] : kinds) {
        // The blueprint kind stays at its default slipper in each round, so the description has to
        // follow the type of the tower itself.
        builtAndSelected(towerTemplate(kind));
        EXPECT_EQ(manager.Tower_Desc_text->text, description);
    }
}

TEST_F(BuildFlowTest, UnlockPricesRiseThenSwitchToOneCake) {
    // The price is StableUnlockPrice times unlockCount while the count is below unlockTogglePoint,
    // and one cake from there on. Counting from 1, that makes 100 coins, 200 coins, then one cake
    // twice, so 300 coins and 2 cakes are just used up.
    manager.StableUnlockPrice = 100;
    manager.unlockTogglePoint = 3;
    player_stats::Money = 300;
    player_stats::Cupcakes = 2;
    const struct {
        const char* question;
        // Balances expected after the unlock, not prices.
        int money, cakes;
        Sprite icon;
    } unlocks[] = {
        {"Do you want to unlock this building position for 100 Ant Coins ?", 200, 2, "ant_coin"},
        {"Do you want to unlock this building position for 200 Ant Coins ?", 0, 2, "ant_coin"},
        {"Do you want to unlock this building position for 1 Cakes ?", 0, 1, "cake"},
        {"Do you want to unlock this building position for 1 Cakes ?", 0, 0, "cake"},
    };
    for (const auto& expected : unlocks) {
        nodes& locked = readySpot({5, 0, 0}, true);
        step();
        EXPECT_EQ(locked.rend->displayColor(), lockedColor);
        press(locked);
        EXPECT_TRUE(shown(manager.unlockUI));
        EXPECT_EQ(manager.nodeUIText->text, expected.question);
        EXPECT_EQ(manager.coinIndic->sprite, expected.icon);
        manager.unlockTheSpot();
        EXPECT_FALSE(locked.isLocked);
        // No frame runs between the unlock and this check, so unlockTheSpot has to change the
        // colour itself.
        EXPECT_EQ(locked.rend->displayColor(), spotColor);
        EXPECT_FALSE(shown(manager.unlockUI));
        EXPECT_EQ(player_stats::Money, expected.money);
        EXPECT_EQ(player_stats::Cupcakes, expected.cakes);
    }
    // Unlocks paid in cakes raise the count as well: 1 + 4 = 5.
    EXPECT_EQ(manager.unlockCount, 5);
}

TEST_F(BuildFlowTest, UnlockingASpotThatIsNoLongerLockedChargesNothing) {
    manager.StableUnlockPrice = 100;
    manager.unlockTogglePoint = 3;
    // Just enough for the first unlock at 100, so an unchanged balance cannot be put down to a
    // lack of coins.
    player_stats::Money = 100;
    nodes& locked = readySpot({5, 0, 0}, true);
    press(locked);
    locked.isLocked = false;  // unlocked meanwhile by the ally
    manager.unlockTheSpot();
    EXPECT_EQ(player_stats::Money, 100);
    EXPECT_EQ(manager.unlockCount, 1);
    EXPECT_FALSE(shown(manager.unlockUI));
}

// The manager holds one choice at a time: a tower, a kind to build or a spot. The test moves from
// one to the next and checks that the earlier choice is cleared along with its panel and range
// indicator.
TEST_F(BuildFlowTest, ChoosingOneThingClearsTheOthers) {
    turrete& tower = builtAndSelected(towerTemplate(towerType("slipper")));
    EXPECT_EQ(manager.selectedTurret.get(), &tower);
    EXPECT_TRUE(tower.rangeIndicator->activeSelf());

    manager.SelectTurretToBuild(blueprint(towerTemplate(towerType("boot")), 10));
    EXPECT_FALSE(manager.selectedTurret);
    EXPECT_FALSE(tower.rangeIndicator->activeSelf());
    EXPECT_FALSE(shown(manager.UI_selling));

    nodes& locked = readySpot({6, 0, 0}, true);
    // A press on a locked spot selects it for unlocking and drops the boot chosen above.
    press(locked);
    EXPECT_FALSE(manager.CanBuild());
    EXPECT_EQ(manager.selectedNode.get(), &locked);

    // Going back to the tower closes the unlock panel and opens the selling panel in its place.
    press(tower);
    EXPECT_FALSE(manager.selectedNode);
    EXPECT_FALSE(shown(manager.unlockUI));
    EXPECT_TRUE(shown(manager.UI_selling));

    manager.Disselect_turr();
    EXPECT_FALSE(manager.selectedTurret);
    EXPECT_FALSE(tower.rangeIndicator->activeSelf());
    EXPECT_FALSE(shown(manager.UI_selling));
    // Dropping the selection on request is no refusal, so the message panel stays hidden.
    EXPECT_FALSE(shown(manager.cant_build_UI));

    manager.SelectTurretToBuild(blueprint(towerTemplate(towerType("boot")), 10));
    manager.disSelectTToBuild();
    EXPECT_FALSE(manager.CanBuild());
}

TEST_F(BuildFlowTest, HoverColourComparesCoinsEvenForCakePricedKinds) {
    step();
    const Color hover(0.5f, 1, 0.5f, 1), noMoney(1, 0.25f, 0.25f, 1);
    spot.OnPointerEnter(PointerEvent{});
    EXPECT_EQ(spot.rend->displayColor(), spotColor);  // nothing chosen: unchanged

    // The price is 50 cakes and the player has 100, yet the spot shows the noMoney colour: the
    // hover compares the number with Money, and 49 is below 50.
    player_stats::Money = 49;
    player_stats::Cupcakes = 100;
    manager.SelectTurretToBuild(blueprint(towerTemplate(towerType("slipper")), 50, "slipper", true));
    spot.OnPointerEnter(PointerEvent{});
    EXPECT_EQ(spot.rend->displayColor(), noMoney);
    spot.OnPointerExit(PointerEvent{});
    EXPECT_EQ(spot.rend->displayColor(), spotColor);

    // The other way round: 50 coins match the number, so the hover colour appears although there
    // are no cakes.
    player_stats::Money = 50;
    player_stats::Cupcakes = 0;
    spot.OnPointerEnter(PointerEvent{});
    EXPECT_EQ(spot.rend->displayColor(), hover);

    nodes& locked = readySpot({5, 0, 0}, true);
    step();
    // A locked spot shows noMoney even though the 50 coins match the price, and leaving it brings
    // back the locked colour, not that of an open spot.
    locked.OnPointerEnter(PointerEvent{});
    EXPECT_EQ(locked.rend->displayColor(), noMoney);
    locked.OnPointerExit(PointerEvent{});
    EXPECT_EQ(locked.rend->displayColor(), lockedColor);
}

TEST_F(BuildFlowTest, LevelEndClearsTheSelectionAndSwitchesTheManagerOff) {
    step();
    manager.SelectTurretToBuild(blueprint(towerTemplate(towerType("slipper")), 10));
    Gmanager::gameEnded = true;
    // The manager reacts to the flag while frames run, so the engine has to run before the checks.
    engine.runFor(0.5);
    EXPECT_FALSE(manager.CanBuild());
    EXPECT_FALSE(manager.enabled());
}

TEST_F(TowersTest, SecondManagerDoesNotRegister) {
    buildManager& first = makeManager();
    // A manager that finds instance taken leaves it alone and skips its own set-up, which is why
    // its selling panel is still shown.
    buildManager& second = makeManager();
    EXPECT_EQ(buildManager::instance.get(), &first);
    EXPECT_TRUE(shown(second.UI_selling));  // the second does nothing at all

    // buildManager1 has an instance of its own, so the first one registers although a buildManager
    // is already there.
    buildManager1& reduced = makeManager<buildManager1>();
    makeManager<buildManager1>();
    EXPECT_EQ(buildManager1::instance.get(), &reduced);
    EXPECT_TRUE(Log::contains("More than 1 build manager in scene."));
}

TEST_F(TowersTest, ReducedManagerBuildsWithoutLinkingAndKeepsTapfluText) {
    buildManager1& manager = makeManager<buildManager1>();
    nodes& spot = readySpot({0, 0, 0});
    player_stats::Money = 10;
    manager.SelectTurretToBuild(blueprint(towerTemplate(towerType("tapflu")), 10));
    manager.BuildTurretOn(spot);
    step();
    turrete& tower = *towerOn(spot);
    EXPECT_EQ(player_stats::Money, 0);
    // buildManager would have pointed turNode at the spot; this manager builds the tower and takes
    // the price but leaves the link empty.
    EXPECT_FALSE(tower.turNode);

    // A marker text, to show that selecting a tapflu tower leaves the description as it was, where
    // buildManager would show tapfluD_1.
    manager.Tower_Desc_text->text = "before";
    manager.SelectTurret(tower);
    EXPECT_EQ(manager.Tower_Desc_text->text, "before");

    // The first tower took all 10 coins, so a second at the same price is refused, with the
    // message buildManager uses too.
    manager.SelectTurretToBuild(blueprint(towerTemplate(towerType("tapflu")), 10));
    manager.BuildTurretOn(readySpot({3, 0, 0}));
    EXPECT_EQ(message(manager), "Not enough money to build this tower");
}

}  // namespace
}  // namespace tw
