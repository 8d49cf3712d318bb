// The palette, random locking, spot markers, wave-gated objects and the small
// panel and highlight helpers.

#include "TowersTest.h"
#include "platform/ui/Button.h"
#include "core/Ssystem.h"
#include "platform/time/Random.h"
#include "towers/RangeColorChanger.h"
#include "towers/I_go_hide.h"
#include "towers/color_changer.h"
#include "towers/nodeLocker.h"
#include "towers/nodeUI.h"
#include "towers/pekaboo.h"
#include "towers/shop.h"
#include "tests/support/TempDirectory.h"

#include <filesystem>

namespace tw {
namespace {

using typing = turrete::typing;

// Builds one palette for each combination of the two flags. Entry i costs 10 * (i + 1), so entry 2
// shows 30. Entries 0 to 3 are active by themselves, while 4 follows the spray flag and 5 the
// december flag.
TEST_F(TowersTest, PaletteShowsPricesAndEnablesBoughtKinds) {
    const struct {
        bool spray, december;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        // Both flags are set before the palette exists, because it reads them as it starts.
        player_stats::unlockedspray = c.spray;
        player_stats::finishedMonthlyChallengesdec = c.december;
        engine.beginBatch();
        GameObject& o = object("Shop");
        auto* palette = o.AddComponent<shop>();
        for (int i = 0; i < shop::paletteSize; ++i) {
            TurretBlueprint entry = blueprint(Template(), 10 * (i + 1));
            entry.isActive = i < 4;
            // The three lists run in parallel: the same index must mean the same entry, its price
            // text and its button.
            palette->turretes.push_back(entry);
            palette->turrete_n_UI_text.push_back(Ref<Text>(&text("Price", o)));
            palette->shop_buttons.push_back(Ref<Button>(object("Button", {}, &o).AddComponent<Button>()));
        }
        engine.endBatch();
        step();
        EXPECT_EQ(palette->turrete_n_UI_text[2]->text, "30");
        EXPECT_TRUE(palette->shop_buttons[3]->interactable);
        EXPECT_EQ(palette->shop_buttons[4]->interactable, c.spray);
        EXPECT_EQ(palette->shop_buttons[5]->interactable, c.december);
    }
}

TEST_F(TowersTest, PaletteButtonsChooseTheirEntry) {
    buildManager& manager = makeManager();
    engine.beginBatch();
    auto* palette = object("Shop").AddComponent<shop>();
    // Fills the palette in the order in which the select methods are listed below, so a method
    // that picked a neighbouring entry would show up as the wrong kind.
    const char* kinds[] = {"slipper", "boot", "mag", "flu", "poison", "tapflu"};
    for (const char* kind : kinds) palette->turretes.push_back(blueprint(Template(), 1, kind));
    engine.endBatch();
    step();
    const std::pair<void (shop::*)(), const char*> buttons[] = {
        {&shop::SelectStandardTurret, "slipper"}, {&shop::SelectBootlauncher, "boot"},
        {&shop::SelectmagGlass, "mag"},           {&shop::SelectBellowTurret, "flu"},
        {&shop::Selectbug_spray_Turret, "poison"}, {&shop::Select_tapflu_Turret, "tapflu"},
    };
    for (const auto& [select, kind] : buttons) {
        (palette->*select)();
        // Asserted, not just expected, because turretToBuild is dereferenced on the next line.
        ASSERT_TRUE(manager.CanBuild());
        EXPECT_EQ(manager.turretToBuild->turret_type, kind);
    }
}

// In the first case the draw asks for 2 spots and the picks are 0, 0 and 3: the second 0 is
// skipped and spots 0 and 3 end up locked. In the second, picks 1, 1, 2, 2 and 4 give the three
// spots 1, 2 and 4.
TEST_F(TowersTest, LockerLocksADrawnNumberOfDistinctSpots) {
    const struct {
        std::vector<int> draws;  // count, then spot indices
        int locked;
    } cases[] = {
        {{2, 0, 0, 3}, 2},        // a repeated pick does not count
        {{3, 1, 1, 2, 2, 4}, 3},  // three of the five, repeats skipped
    };
    for (const auto& c : cases) {
        engine.beginBatch();
        auto* locker = object("Locker").AddComponent<nodeLocker>();
        locker->minNumberToLock = 2;
        locker->maxNToLock = 4;
        std::vector<nodes*> spots;
        for (int i = 0; i < 5; ++i) {
            spots.push_back(&makeSpot({float(i), 0, 0}));
            locker->node.push_back(Ref<nodes>(spots.back()));
        }
        // Scripted before the batch closes, because the locker draws at that moment; the spots are
        // counted below without running a step.
        Random::scriptInts(c.draws);
        engine.endBatch();
        int locked = 0;
        // A bool adds as 0 or 1, so this counts the locked spots.
        for (nodes* s : spots) locked += s->isLocked;
        EXPECT_EQ(locked, c.locked);
    }
}

TEST_F(TowersTest, LockerNeverAsksForMoreSpotsThanItCanLock) {
    engine.beginBatch();
    auto* locker = object("Locker").AddComponent<nodeLocker>();
    locker->minNumberToLock = 3;
    locker->maxNToLock = 4;
    nodes& a = makeSpot({0, 0, 0});
    nodes& b = makeSpot({1, 0, 0}, true);
    // Three entries but only two different spots, fewer than the minimum of 3. A search that
    // insisted on three distinct ones would never finish, so the test also checks that the locker
    // returns.
    locker->node = {Ref<nodes>(a), Ref<nodes>(b), Ref<nodes>(a)};
    engine.endBatch();
    EXPECT_TRUE(a.isLocked);
    EXPECT_TRUE(b.isLocked);
}

TEST_F(TowersTest, MarkerShowsUntilSomethingIsBuiltThenLeavesForGood) {
    nodes& spot = makeSpot({0, 0, 0});
    engine.beginBatch();
    GameObject& markerObject = object("Marker");
    GameObject& sign = object("Sign", {}, &markerObject);
    // Starts hidden, so finding it active later proves that the marker switched it on.
    sign.SetActive(false);
    auto* marker = markerObject.AddComponent<I_go_hide>();
    marker->myNode = Ref<nodes>(spot);
    marker->me = Ref<GameObject>(&sign);
    engine.endBatch();
    step();
    EXPECT_TRUE(sign.activeSelf());
    engine.runFor(1.0);
    EXPECT_TRUE(sign.activeSelf());

    // A bare object will do: the marker cares only that the spot holds something, not that it is a
    // tower.
    spot.turret = Ref<GameObject>(&object("Tower"));
    // The reference turns false once the object is destroyed; a plain pointer could not be tested
    // after that.
    Ref<GameObject> markerRef(&markerObject);
    engine.runFor(0.25);
    EXPECT_FALSE(markerRef);
}

TEST_F(TowersTest, WaveGatedObjectAppearsAtItsWaveAndStays) {
    engine.beginBatch();
    GameObject& spawnerObject = object("Spawner");
    auto* spawner = spawnerObject.AddComponent<waveSpawner>();
    // A running spawner could advance waveIndex itself and blur which wave opened the gate.
    spawner->setEnabled(false);  // the counter is driven by hand
    auto gated = [&](int wave) {
        GameObject& carrier = object("Gate");
        GameObject& shownObject = object("Shown", {}, &carrier);
        auto* gate = carrier.AddComponent<pekaboo>();
        gate->waveToApear = wave;
        gate->WS = Ref<waveSpawner>(spawner);
        // The shown object is a child of the carrier. The gate switches only the child, so the
        // carrier stays active and can keep checking the wave.
        gate->me = Ref<GameObject>(&shownObject);
        return Ref<GameObject>(&shownObject);
    };
    Ref<GameObject> second = gated(2), never = gated(9);
    engine.endBatch();
    step();
    EXPECT_FALSE(second->activeSelf());
    spawner->waveIndex = 2;
    engine.runFor(0.25);
    EXPECT_TRUE(second->activeSelf());
    // Past wave 2 the object must stay visible, so the gate is not tied to one exact wave; the
    // gate for wave 9 stays closed throughout.
    spawner->waveIndex = 3;
    engine.runFor(1.0);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_FALSE(never->activeSelf());
}

// Deactivating the carrier is enough to have it destroyed; the step lets the destruction take
// effect before the reference is tested.
TEST_F(TowersTest, WaveGatedCarrierDestroysItselfWhenDeactivated) {
    GameObject& carrier = object("Gate");
    carrier.AddComponent<pekaboo>();
    step();
    Ref<GameObject> ref(&carrier);
    carrier.SetActive(false);
    step();
    EXPECT_FALSE(ref);
}

TEST_F(TowersTest, PanelHolderAndHighlight) {
    turrete& tower = placeTower(towerTemplate(towerType("boot")), {0, 0, 0});
    engine.beginBatch();
    GameObject& holder = object("NodeUI");
    auto* panel = holder.AddComponent<nodeUI>();
    panel->sell_UI = Ref<GameObject>(&object("Sell", {}, &holder));
    GameObject& part = object("Part");
    auto* r = part.AddComponent<Renderer>();
    // A grey unlike the default white, so the reset below is seen to restore this part's own
    // colour.
    r->color = Color(0.3f, 0.3f, 0.3f, 1);
    auto* highlight = part.AddComponent<color_changer>();
    highlight->rend = Ref<Renderer>(r);
    engine.endBatch();
    step();
    // The panel hides its sell object as it starts; nothing in the test switched it off.
    EXPECT_FALSE(panel->sell_UI->activeSelf());
    panel->setTarget(tower);
    EXPECT_EQ(panel->selectedT.get(), &tower);

    highlight->Highlight(tower);
    EXPECT_EQ(r->displayColor(), Color(0, 0.5f, 1, 1));
    EXPECT_EQ(highlight->tur.get(), &tower);
    highlight->reset_color(tower);
    EXPECT_EQ(r->displayColor(), Color(0.3f, 0.3f, 0.3f, 1));
}

TEST_F(TowersTest, RangeColourChangesEveryIndicatorAndIsStored) {
    const TempDirectory directory("range");
    static Preferences* preferences = nullptr;  // outlives the test: the save layer keeps a pointer
    // Deleting null does nothing on the first run. When the test is repeated in one process, the
    // old object goes only now, just before attach hands over the new one.
    delete preferences;
    preferences = new Preferences(FileSystem::posix(), directory.path());
    Ssystem::attach(FileSystem::posix(), *preferences, directory.path());

    GameObject* root = engine.createPrototype("Tower");
    GameObject* range = engine.createPrototype("Range", &root->transform());
    // The material name is the only thing these indicators share with the settings object's
    // renderer below; no reference joins them, so a colour choice has to travel through that name.
    range->AddComponent<Renderer>()->materialName = "range_indicator";
    root->AddComponent<turrete>()->rangeIndicator = Ref<GameObject>(range);
    const Template tower(root, "Tower");
    turrete& first = placeTower(tower, {0, 0, 0});

    engine.beginBatch();
    GameObject& settings = object("Settings");
    auto* changer = settings.AddComponent<RangeColorChanger>();
    changer->rend = Ref<Renderer>(settings.AddComponent<Renderer>());
    changer->rend->materialName = "range_indicator";
    engine.endBatch();
    step();
    EXPECT_EQ(changer->Red, Color(1, 0.4f, 0.35f, 1));
    // Starting the changer loads its colours but must not recolour the towers until one is chosen.
    EXPECT_EQ(first.rangeIndicator->GetComponent<Renderer>()->displayColor(), Color::white());  // nothing applied yet

    const std::pair<void (RangeColorChanger::*)(), std::pair<const char*, Color>> choices[] = {
        {&RangeColorChanger::GreenColor, {"green", Color(0.3f, 1, 0.1f, 1)}},
        {&RangeColorChanger::silerColor, {"silver", Color(0.63f, 0.63f, 0.63f, 1)}},
        {&RangeColorChanger::RedColor, {"red", Color(1, 0.4f, 0.35f, 1)}},
        {&RangeColorChanger::DefaultColor, {"blue", Color(0, 0.59f, 1, 1)}},
    };
    // Each choice is checked on a tower that stood there before it and on one placed after it, so
    // both existing and new indicators must take the colour.
    for (const auto& [choose, expected] : choices) {
        (changer->*choose)();
        turrete& later = placeTower(tower, {3, 0, 0});
        step();
        EXPECT_EQ(first.rangeIndicator->GetComponent<Renderer>()->displayColor(), expected.second);
        EXPECT_EQ(later.rangeIndicator->GetComponent<Renderer>()->displayColor(), expected.second);
        // A second Preferences on the same directory cannot see the first one's memory, so the
        // choice must really have been stored.
        EXPECT_EQ(Preferences(FileSystem::posix(), directory.path()).getString("RangeColor"), expected.first);
    }
}

}  // namespace
}  // namespace tw
