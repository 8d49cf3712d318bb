// The start-up loader as a behaviour of the menu scene.

#include "CoreTest.h"
#include "platform/object/BehaviourRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"

namespace {

class UpdaterBehaviour : public CoreTest {
protected:
    // Creates the menu's loader object, as loading the menu scene at program start does.
    void loadMenuScene() {
        newProcess();
        visitMenu();
    }
    // Creates it again in the same run, as a later visit to the menu does.
    void visitMenu() {
        engine.beginBatch();
        panel = tw::GameObject::Create("initUI");
        panel->SetActive(false);
        updater = tw::GameObject::Create("Updater")->AddComponent<tw::Updater>();
        updater->initUI = panel;
        engine.endBatch();
    }

    tw::Engine engine;
    tw::GameObject* panel = nullptr;
    tw::Updater* updater = nullptr;
};

}  // namespace

TEST_F(UpdaterBehaviour, CreationLoadsTheSaveAndShowsTheFirstRunPanelOnlyOnTheFirstRun) {
    loadMenuScene();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(files.file(primaryFile), fixtureBytes("fresh.bin"));

    tw::player_stats::Cupcakes = 12;
    ASSERT_TRUE(tw::Ssystem::saveLocally());
    loadMenuScene();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(tw::player_stats::Cupcakes, 12);
}

// Progress whose save failed lives only in memory; a later menu visit must
// not replace it with the older files.
TEST_F(UpdaterBehaviour, LaterMenuVisitsKeepTheProgressInMemory) {
    loadMenuScene();
    tw::player_stats::Cupcakes = 8;
    tw::player_stats::jan_22_maxLevel = 6;
    visitMenu();
    EXPECT_EQ(tw::player_stats::Cupcakes, 8);
    EXPECT_EQ(tw::player_stats::jan_22_maxLevel, 6);
    EXPECT_FALSE(panel->activeSelf()) << "the first-run panel shows on the first menu only";
}

TEST_F(UpdaterBehaviour, ButtonsCanLoadAndSaveOneFile) {
    tw::BehaviourRegistry registry;
    const tw::BehaviourEntry& entry = registry.add<tw::Updater>("Updater");
    loadMenuScene();

    tw::player_stats::Cupcakes = 30;
    entry.methods.find("save")->call(*updater, std::string("b"));
    tw::player_stats::Cupcakes = 0;
    entry.methods.find("Load")->call(*updater, std::string("b"));
    EXPECT_EQ(tw::player_stats::Cupcakes, 30);
    EXPECT_EQ(marker(), "bsaving");
}
