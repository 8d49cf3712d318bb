// The start-up loader as a behaviour of the menu scene.

#include "CoreTest.h"
#include "platform/object/BehaviourRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"

namespace {

class UpdaterBehaviour : public CoreTest {
protected:
    // Creates the menu's loader object, as loading the menu scene does.
    void loadMenuScene() {
        newProcess();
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
