// A small level scene with the palette, the message, tower and unlock panels
// and four spots, played through the pointer as a player would: buttons are
// pressed where they are drawn, spots and towers where they stand.

#include "TowersTest.h"
#include "game/BehaviourTypes.h"
#include "platform/ui/Button.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/TemplateLibrary.h"
#include "tests/support/SceneLookup.h"

namespace tw {
namespace {

// Loads a level scene from JSON and drives it with simulated pointer input, then reads back coins,
// panels, spots and the manager's selection. Canvas paths go through tapUi and spots through
// tapWorld; both run one step after the press, so its effect can be checked on the next line.
// Coins live in the static player_stats::Money, so a test that depends on them sets the amount
// before its first press.
class BuildSceneTest : public TowersTest {
public:
    BuildSceneTest() {
        registerAllTypes(registry);
        SceneFile::read(TW_TEST_DATA "/towers/build_level.json", registry, templates).instantiate();
        step();
    }

    static GameObject& find(const std::string& path) { return SceneLookup::find(path); }
    void tapUi(const std::string& path) {
        SceneLookup::press(path);
        step();
    }
    void tapWorld(const std::string& spot) {
        Input::tapWorld(find(spot).transform().position());
        step();
    }
    nodes& spot(const std::string& name) { return *find(name).GetComponent<nodes>(); }
    buildManager& manager() { return *buildManager::instance; }
    const std::string& shownText(const std::string& path) { return find(path).GetComponent<Text>()->text; }
    bool visible(const std::string& path) { return find(path).activeInHierarchy(); }

    // Declared before templates because members are constructed in declaration order and templates
    // is built from it. The constructor body fills it before the scene is read, since the scene
    // names its behaviours by type.
    BehaviourRegistry registry;
    TemplateLibrary templates{registry, TW_ASSET_DIR "/templates"};
};

// Nothing is pressed here: this is the state that loading the scene and one step produce.
TEST_F(BuildSceneTest, PanelsStartHiddenAndThePaletteShowsPrices) {
    EXPECT_FALSE(visible("Canvas/MessagePanel"));
    EXPECT_FALSE(visible("Canvas/TowerPanel"));
    EXPECT_FALSE(visible("Canvas/UnlockPanel"));
    EXPECT_EQ(shownText("Canvas/Palette/Boot/Price"), "200");
    EXPECT_FALSE(find("Canvas/Palette/Spray").GetComponent<Button>()->interactable);
    EXPECT_TRUE(visible("SpotAMarker/Sign"));
}

TEST_F(BuildSceneTest, BuildUpgradeAndSellThroughThePanels) {
    // The coins trace the whole test: 300 - 100 for the slipper leaves 200, - 80 for the upgrade
    // leaves 120, + 90 for the sale gives 210.
    player_stats::Money = 300;
    tapUi("Canvas/Palette/Slipper");
    tapWorld("SpotA");
    ASSERT_TRUE(spot("SpotA").turret);
    EXPECT_EQ(player_stats::Money, 200);
    // The marker looks at its spot at intervals, so it needs some time to notice the tower.
    engine.runFor(0.3);
    EXPECT_FALSE(GameObject::Find("SpotAMarker"));  // the marker left for good

    tapWorld("SpotA");  // the tower stands on top of the spot
    EXPECT_TRUE(visible("Canvas/TowerPanel"));
    EXPECT_EQ(shownText("Canvas/TowerPanel/Sell/Price"), "Sell for 50");
    EXPECT_EQ(shownText("Canvas/TowerPanel/Upgrade/Cost"), "Upgrade for 80");
    EXPECT_EQ(shownText("Canvas/TowerPanel/Description"), buildManager::slipperD_1);

    tapUi("Canvas/TowerPanel/Upgrade");
    EXPECT_EQ(player_stats::Money, 120);
    EXPECT_FALSE(visible("Canvas/TowerPanel"));
    // The upgrade puts a new tower object on the spot, so it is read again through the spot here
    // instead of being kept from before.
    EXPECT_EQ(spot("SpotA").turret->GetComponent<Renderer>()->sprite, "tower_slipper_base:2");

    tapWorld("SpotA");
    // The sale price now comes from the second level, 90 where the first level gave 50.
    EXPECT_EQ(shownText("Canvas/TowerPanel/Sell/Price"), "Sell for 90");
    tapUi("Canvas/TowerPanel/Sell");
    EXPECT_EQ(player_stats::Money, 210);
    EXPECT_TRUE(spot("SpotA").isEmpty());
}

TEST_F(BuildSceneTest, UnlockALockedSpotThroughItsQuestion) {
    player_stats::Money = 150;
    tapWorld("SpotB");
    EXPECT_TRUE(visible("Canvas/UnlockPanel"));
    EXPECT_EQ(shownText("Canvas/UnlockPanel/Question"), "Do you want to unlock this building position for 100 Ant Coins ?");
    tapUi("Canvas/UnlockPanel/Yes");
    EXPECT_FALSE(spot("SpotB").isLocked);
    EXPECT_EQ(player_stats::Money, 50);

    // Locked by hand to get a second locked spot. The first unlock left 50 coins, and the price
    // asked has risen from 100 to 200, so Yes must fail and change nothing.
    nodes& other = spot("SpotD");
    other.isLocked = true;
    tapWorld("SpotD");
    EXPECT_EQ(shownText("Canvas/UnlockPanel/Question"), "Do you want to unlock this building position for 200 Ant Coins ?");
    tapUi("Canvas/UnlockPanel/Yes");
    EXPECT_TRUE(other.isLocked);
    EXPECT_TRUE(visible("Canvas/MessagePanel"));
    EXPECT_EQ(shownText("Canvas/MessagePanel/Text"), "Insufficent Coins to unlock!");
    tapUi("Canvas/MessagePanel/Close");
    EXPECT_FALSE(visible("Canvas/MessagePanel"));
}

TEST_F(BuildSceneTest, PressesOnAPanelNeverReachTheSpotBelow) {
    player_stats::Money = 1000;
    // One choice serves both builds below: the palette entry stays selected after the first tower
    // is placed.
    tapUi("Canvas/Palette/Mag");
    tapWorld("SpotA");
    tapWorld("SpotC");  // drawn under the tower panel once it is open
    ASSERT_TRUE(spot("SpotC").turret);
    tapWorld("SpotA");
    // Kept to compare after the next tap. If that tap went through the panel, the tower on SpotC
    // would become the selected one.
    turrete* selected = manager().selectedTurret.get();
    ASSERT_NE(selected, nullptr);
    tapWorld("SpotC");
    EXPECT_EQ(manager().selectedTurret.get(), selected);
    EXPECT_FALSE(visible("Canvas/MessagePanel"));
}

TEST_F(BuildSceneTest, HoverTintsASpotByTheCoins) {
    // Less than the slipper's 100, so the hover shows the red tint.
    player_stats::Money = 50;
    tapUi("Canvas/Palette/Slipper");
    Input::pointerMove(Input::screenPointOf(find("SpotD").transform().position()));
    step();
    EXPECT_EQ(spot("SpotD").rend->displayColor(), Color(1, 0.25f, 0.25f, 1));
    // A point away from the spot; leaving it must bring the start colour back.
    Input::pointerMove({640, 700});
    step();
    EXPECT_EQ(spot("SpotD").rend->displayColor(), spot("SpotD").startColor);
}

}  // namespace
}  // namespace tw
