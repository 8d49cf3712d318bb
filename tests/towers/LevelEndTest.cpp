// The level status check that switches building, towers and projectiles off.

#include "level/Gmanager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "towers/LevelEnd.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

class Watcher : public Behaviour {
public:
    int calls = 0;
    void Start() { StartCoroutine(untilLevelEnds([this] { ++calls; })); }
};

class LevelEndTest : public ::testing::Test {
public:
    LevelEndTest() { Gmanager::resetToDefaults(); }
    ~LevelEndTest() override { Gmanager::resetToDefaults(); }
    Engine engine;
};

TEST_F(LevelEndTest, RunsOnceWithinOnePollingIntervalOfTheEnd) {
    auto* watcher = GameObject::Create("W")->AddComponent<Watcher>();
    engine.runFor(1.0);
    EXPECT_EQ(watcher->calls, 0);
    Gmanager::gameEnded = true;
    engine.runFor(Gmanager::theAllChecker + 0.02);
    EXPECT_EQ(watcher->calls, 1);
    engine.runFor(2.0);
    EXPECT_EQ(watcher->calls, 1);
}

TEST_F(LevelEndTest, AnEndedLevelIsNoticedAtOnce) {
    Gmanager::gameEnded = true;
    auto* watcher = GameObject::Create("W")->AddComponent<Watcher>();
    engine.runFrames(1);
    EXPECT_EQ(watcher->calls, 1);
}

}  // namespace
}  // namespace tw
