// The level status check that switches building, towers and projectiles off.

#include "TowersTest.h"
#include "core/LevelEnd.h"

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

class Disabled : public Behaviour {
public:
    void Start() { disableWhenLevelEnds(*this); }
};

// The shared check switches a behaviour off in the very frame the routine
// started beside it notices the end, whenever the level ends.
TEST_F(TowersTest, DisablingAtLevelEndFollowsTheRoutineFrameByFrame) {
    for (const int framesBeforeTheEnd : {0, 1, 7, 23, 60}) {
        SCOPED_TRACE(framesBeforeTheEnd);
        Gmanager::gameEnded = false;
        GameObject* o = GameObject::Create("W");
        auto* watcher = o->AddComponent<Watcher>();
        auto* disabled = o->AddComponent<Disabled>();
        engine.runFrames(1 + framesBeforeTheEnd);
        Gmanager::gameEnded = true;
        for (int frame = 0; frame < 60; ++frame) {
            engine.runFrames(1);
            ASSERT_EQ(!disabled->enabled(), watcher->calls == 1) << "frame " << frame;
        }
        EXPECT_FALSE(disabled->enabled());
        Object::Destroy(o);
        engine.runFrames(1);
    }
}

}  // namespace
}  // namespace tw
