// Loading scenes of a build list: async progress, activation, reload,
// objects that survive loads.
#include "SceneTestTypes.h"

#include "platform/system/Log.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace tw::scenetest {
namespace {

// Members are built in declaration order and destroyed in reverse, so scenes, which takes the
// registry, is built after it and destroyed before it. Keep scenes last.
class SceneManagerTest : public ::testing::Test {
protected:
    // The comma expression registers the test types before the registry is handed to scenes, since
    // loading menu needs them. The journal is shared by the whole test program, so entries from an
    // earlier test are dropped before the load adds its own.
    SceneManagerTest() : scenes((registerTestTypes(registry), registry), fixtures() + "/assets") {
        journal().clear();
        scenes.load("menu");
    }

    static bool exists(const char* name) { return GameObject::Find(name) != nullptr; }

    Engine engine;
    BehaviourRegistry registry;
    SceneManager scenes;
};

TEST_F(SceneManagerTest, AsyncLoadRisesToNinetyPercentAndWaitsForActivation) {
    auto op = SceneManager::LoadSceneAsync("level_1");
    op->allowSceneActivation = false;
    EXPECT_FLOAT_EQ(op->progress(), 0);
    std::vector<float> seen;
    // Each frame adds 0.225, so the fourth reaches 0.9. The last two frames show that progress
    // holds there while activation is forbidden, and the old scene stays active.
    for (int i = 0; i < 6; ++i) {
        engine.runFrames(1);
        seen.push_back(op->progress());
    }
    EXPECT_EQ(seen, (std::vector<float>{0.225f, 0.45f, 0.675f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(exists("Menu"));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "menu");

    // Loading is already finished, so a single frame is enough for the swap, and only now does
    // progress go from 0.9 to 1.
    op->allowSceneActivation = true;
    engine.runFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1);
    EXPECT_FALSE(exists("Menu"));
    EXPECT_TRUE(exists("Manager"));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "level_1");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
}

TEST_F(SceneManagerTest, ActivationSwapsAtFrameEndAndStartsOnTheNextFrame) {
    auto op = SceneManager::LoadSceneAsync(2);
    engine.runFrames(SceneManager::loadFrames);
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(op->sceneName(), "level_2");
    // The old scene was destroyed, then the new one created in one pass; its
    // first frame has not run yet.
    EXPECT_EQ(journal(), (std::vector<std::string>{"Awake menu", "OnEnable menu", "Start menu", "OnDestroy menu",
                                                    "Awake level2"}));
}

TEST_F(SceneManagerTest, RequestsAreServedOneAfterAnother) {
    auto first = SceneManager::LoadSceneAsync("level_1");
    auto second = SceneManager::LoadSceneAsync("level_2");
    engine.runFrames(SceneManager::loadFrames);
    EXPECT_TRUE(first->isDone());
    // Requests do not overlap: the second has made no progress at all while the first used up its
    // frames.
    EXPECT_FLOAT_EQ(second->progress(), 0);
    engine.runFrames(SceneManager::loadFrames);
    EXPECT_TRUE(second->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "level_2");
}

TEST_F(SceneManagerTest, SyncLoadByIndexReloadsTheActiveSceneAtFrameEnd) {
    scenes.load("level_1");
    GameObject* before = GameObject::Find("Spawner");
    // The fixture file gives 3, so 99 marks the old object and cannot be mistaken for a freshly
    // loaded value.
    before->GetComponent<Counter>()->count = 99;
    // The Ref turns false once its object is destroyed. The raw pointer must not be used after the
    // frame below.
    Ref<GameObject> old(before);

    SceneManager::LoadScene(SceneManager::GetActiveScene().buildIndex);
    EXPECT_TRUE(old);  // nothing changes before the frame ends
    engine.runFrames(1);
    EXPECT_FALSE(old);
    GameObject* after = GameObject::Find("Spawner");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->GetComponent<Counter>()->count, 3);  // fresh from the file
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
}

TEST_F(SceneManagerTest, KeptObjectsSurviveLoadsWithTheirChildren) {
    GameObject* keeper = GameObject::Create("Account");
    GameObject* child = GameObject::Create("Child", &keeper->transform());
    keeper->AddComponent<Counter>()->count = 7;
    SceneManager::DontDestroyOnLoad(child->AddComponent<Counter>());  // marks the root

    scenes.load("level_1");
    // The first load was synchronous and this one is asynchronous, so the mark has to hold on both
    // paths.
    SceneManager::LoadSceneAsync("level_2");
    engine.runFrames(SceneManager::loadFrames);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "level_2");
    ASSERT_TRUE(exists("Account"));
    EXPECT_EQ(GameObject::Find("Account")->GetComponent<Counter>()->count, 7);
    EXPECT_TRUE(exists("Account/Child"));
    EXPECT_FALSE(exists("Menu"));
}

TEST_F(SceneManagerTest, UnknownScenesAreLoggedAndChangeNothing) {
    Log::clear();
    // A refused request still counts as done and carries its error, so code waiting for isDone
    // does not wait forever.
    auto byName = SceneManager::LoadSceneAsync("nowhere");
    auto byIndex = SceneManager::LoadSceneAsync(3);
    SceneManager::LoadScene(-1);
    // One frame more than a valid load takes, so a request wrongly accepted would have replaced
    // the menu by now.
    engine.runFrames(SceneManager::loadFrames + 1);
    EXPECT_TRUE(byName->isDone());
    EXPECT_EQ(byName->error(), "scene 'nowhere' is not in the build list");
    EXPECT_NE(byIndex->error().find("no scene with build index 3"), std::string::npos);
    EXPECT_TRUE(Log::contains("Cannot load scene: scene 'nowhere'"));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "menu");
    EXPECT_TRUE(exists("Menu"));
    // The direct load throws, while the static calls above report through the log or the returned
    // operation.
    EXPECT_THROW(scenes.load("nowhere"), SceneError);
}

}  // namespace
}  // namespace tw::scenetest
