// The champion's gambit: the confirmation names fee and prize, the fee is
// charged and saved only when the player can pay, and inside the gambit scene
// the player's gambit wins choose which of the two spawners runs.
#include "MenuTest.h"

#include "level/Gmanager.h"
#include "menus/inf_Manager.h"
#include "platform/system/Log.h"
#include "platform/ui/Text.h"
#include "waves/waveSpawner.h"

using namespace tw;
using ps = player_stats;

namespace {

// The selector is a raw pointer, so use it only before the scene changes; the tests check the
// panels before they wait for a load.
struct GambitMenu {
    levelSelector* selector = nullptr;
    Ref<GameObject> confirmation, error, loading;
    Ref<Text> question, message;
};

}  // namespace

class GambitTest : public MenuTest {
protected:
    // The batch holds the creation hooks back until its end. That is why fields assigned after
    // AddComponent are in place when levelSelector hides the confirmation and error panels;
    // outside a batch it would find them empty.
    GambitMenu makeMenu(int cost, int prize) {
        GambitMenu m;
        batch([&] {
            m.confirmation = GameObject::Create("Confirmation");
            m.question = GameObject::Create("Question", &m.confirmation->transform())->AddComponent<Text>();
            m.error = GameObject::Create("Error");
            m.message = GameObject::Create("Message", &m.error->transform())->AddComponent<Text>();
            m.loading = GameObject::Create("Loading");
            // Hidden by hand, as the scene would have it; the other two panels are left to the
            // selector.
            m.loading->SetActive(false);
            m.selector = GameObject::Create("Menu")->AddComponent<levelSelector>();
            m.selector->infLevCost = cost;
            m.selector->intLevRew = prize;
            m.selector->ConfirmationUI = m.confirmation;
            m.selector->textForConfirmation = m.question;
            m.selector->errorUI = m.error;
            m.selector->TextplaceHolder = m.message;
            m.selector->LoadingUI = m.loading;
        });
        return m;
    }
    // Reads the stored record rather than the static, so a fee taken only in memory shows up as a
    // difference. Empty when there is no record.
    std::optional<int> savedCakes() {
        const auto record = Ssystem::LD(Ssystem::primary);
        return record ? std::optional<int>(record->CupCakes) : std::nullopt;
    }
};

TEST_F(GambitTest, TheConfirmationNamesFeeAndPrizeAndChargesNothing) {
    GambitMenu m = makeMenu(3, 6);
    m.selector->championGambitClicked();
    EXPECT_TRUE(m.confirmation->activeSelf());
    EXPECT_EQ(m.question->text,
              "To participate in champion's gambit you need to pay 3 Cake(s). But if you win you will receive 6 cakes "
              "as a reward.");
    // The player holds 2 cakes against a fee of 3: the confirmation opens even for someone who
    // cannot pay, and the check waits for infLevSelector.
    EXPECT_EQ(ps::Cupcakes, 2);
    EXPECT_EQ(files.saveWrites, 0);
}

TEST_F(GambitTest, PayingExactlyTheFeeLeavesNoCakesSavesAndLoadsTheGambit) {
    // The boundary case: a balance equal to the fee is enough, and 3 - 3 leaves 0.
    ps::Cupcakes = 3;
    GambitMenu m = makeMenu(3, 6);
    m.selector->infLevSelector("gambit_1");
    EXPECT_EQ(ps::Cupcakes, 0);
    EXPECT_EQ(savedCakes(), 0);
    EXPECT_EQ(files.saveWrites, 2);  // primary, then backup
    EXPECT_TRUE(m.loading->activeSelf());
    EXPECT_FALSE(m.error->activeSelf());
    // The load takes several frames, so the checks above see the fee already saved while the old
    // scene is still active.
    runUntilSceneChange();
    EXPECT_EQ(activeScene(), "gambit_1");
}

TEST_F(GambitTest, TooFewCakesShowsTheRefusalAndChargesSavesAndLoadsNothing) {
    // One cake below the fee, the nearest balance that must be refused.
    ps::Cupcakes = 2;
    GambitMenu m = makeMenu(3, 6);
    m.selector->infLevSelector("gambit_1");
    EXPECT_TRUE(m.error->activeSelf());
    EXPECT_EQ(m.message->text,
              "OOPS! looks like you don't have enough cakes. Try watching an ad in the upgrades menu to  earn some and "
              "play.");
    EXPECT_EQ(ps::Cupcakes, 2);
    EXPECT_EQ(files.saveWrites, 0);
    EXPECT_FALSE(m.loading->activeSelf());
    // Far more frames than a load needs, so one started by mistake would have changed the scene by
    // now.
    runFrames(20);
    EXPECT_NE(activeScene(), "gambit_1");
}

// Going on without the save would leave the fee charged in memory only.
TEST_F(GambitTest, AFailedSaveGivesTheFeeBackAndLoadsNothing) {
    errorsExpected = true;
    ps::Cupcakes = 5;
    GambitMenu m = makeMenu(3, 6);
    // Switched on after the menu exists, so the failure hits the save of the fee. The 3 cakes are
    // taken from 5 and returned, and the message is the one for a failed save, not the refusal for
    // too few cakes.
    files.failSaves = true;
    m.selector->infLevSelector("gambit_1");
    EXPECT_EQ(ps::Cupcakes, 5);
    EXPECT_TRUE(m.error->activeSelf());
    EXPECT_EQ(m.message->text, levelSelector::saveFailedText);
    EXPECT_FALSE(m.loading->activeSelf());
    runFrames(20);
    EXPECT_NE(activeScene(), "gambit_1");
}

// ---- inside the gambit scene ----

struct DifficultyCase {
    // Below 2 wins Spawner1 runs; from 2 on it is Spawner2, so 1 and 2 are the edge and are tried
    // in both object orders.
    int gambitWins;
    bool managerFirst;  // inf_Manager's object before the spawners in the scene
    const char* running;
};

class GambitDifficulty : public MenuTest, public ::testing::WithParamInterface<DifficultyCase> {};

TEST_P(GambitDifficulty, ExactlyOneSpawnerRunsAndTheLevelManagerUsesIt) {
    const DifficultyCase c = GetParam();
    ps::gambitWinCount = c.gambitWins;
    // Moves the first object to the end of the list, which puts inf_Manager's object after the
    // spawners. The choice must not depend on which creation hook runs first.
    if (!c.managerFirst) {
        editScene("gambit_1", [](nlohmann::json& scene) {
            auto& objects = scene["objects"];
            objects.push_back(objects[0]);
            objects.erase(objects.begin());
        });
    }
    loadScene("gambit_1");
    const char* idle = std::string_view(c.running) == "Spawner1" ? "Spawner2" : "Spawner1";
    waveSpawner& running = *object(c.running).GetComponent<waveSpawner>();
    waveSpawner& stopped = *object(idle).GetComponent<waveSpawner>();
    // The choice is made during the load, before any frame. The level manager must hold the chosen
    // spawner by then, or it would follow waves that never run.
    EXPECT_TRUE(running.enabled());
    EXPECT_FALSE(stopped.enabled());
    EXPECT_EQ(object("Level").GetComponent<Gmanager>()->waveS.get(), &running);
    // Gives an enabled spawner the frames to start. The stopped one must not start even once, nor
    // take the shared instance.
    runFrames(2);
    EXPECT_TRUE(running.hasStarted());
    EXPECT_FALSE(stopped.hasStarted());
    EXPECT_EQ(waveSpawner::WSInstance.get(), &running);
}

// The scene asks for 2 wins before the harder spawner.
INSTANTIATE_TEST_SUITE_P(Wins, GambitDifficulty,
                         ::testing::Values(DifficultyCase{0, true, "Spawner1"}, DifficultyCase{1, true, "Spawner1"},
                                           DifficultyCase{2, true, "Spawner2"}, DifficultyCase{5, true, "Spawner2"},
                                           DifficultyCase{1, false, "Spawner1"},
                                           DifficultyCase{2, false, "Spawner2"}));

TEST_F(MenuTest, AGambitManagerWithoutItsSpawnersSaysSoAndChangesNothing) {
    errorsExpected = true;
    Ref<waveSpawner> spawner;
    batch([&] {
        spawner = GameObject::Create("Spawner")->AddComponent<waveSpawner>();
        auto* manager = GameObject::Create("Difficulty")->AddComponent<inf_Manager>();
        // GM1 and WS2 stay unset. With only one spawner known, the manager must report it and
        // leave that spawner enabled rather than switch off the only one.
        manager->WS1 = spawner;
    });
    EXPECT_TRUE(spawner->enabled());
    EXPECT_TRUE(Log::contains("inf_Manager on Difficulty: GM1, WS1 and WS2 must all be set"));
}
