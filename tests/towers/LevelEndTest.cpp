// The level status check that switches building, towers and projectiles off.

#include "TowersTest.h"
#include "towers/LevelEnd.h"

namespace tw {
namespace {

// Counts the calls that untilLevelEnds makes to its callback, so the tests can check that the end
// of the level is reported exactly once, whether gameEnded is set while the coroutine is polling
// or before it starts.
class Watcher : public Behaviour {
public:
    int calls = 0;
    void Start() { StartCoroutine(untilLevelEnds([this] { ++calls; })); }
};

TEST_F(TowersTest, LevelEndIsNoticedOnceWithinOnePollingInterval) {
    auto* watcher = GameObject::Create("W")->AddComponent<Watcher>();
    engine.runFor(1.0);
    EXPECT_EQ(watcher->calls, 0);
    Gmanager::gameEnded = true;
    // One polling interval plus one 0.02 s step of slack.
    engine.runFor(Gmanager::theAllChecker + 0.02);
    EXPECT_EQ(watcher->calls, 1);
    engine.runFor(2.0);
    EXPECT_EQ(watcher->calls, 1);
}

TEST_F(TowersTest, LevelEndedBeforeTheCheckStartsIsNoticedAtOnce) {
    Gmanager::gameEnded = true;
    auto* watcher = GameObject::Create("W")->AddComponent<Watcher>();
    engine.runFrames(1);
    EXPECT_EQ(watcher->calls, 1);
}

}  // namespace
}  // namespace tw
