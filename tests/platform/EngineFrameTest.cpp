/*
 * Checks how one engine frame is put together: which hooks run in which order, how many fixed
 * steps fit into a frame, and how pausing, slow frames and invalid settings affect time. Small
 * behaviours either count their calls or note them in the shared journal, and the tests compare
 * the result after running frames of a chosen length. The last test checks that no state passes
 * from one engine to the next.
 */
#include "EngineFixture.h"

#include "platform/time/FrameClock.h"
#include "platform/time/Time.h"

namespace tw::test {
namespace {

class Ticker : public Behaviour {
public:
    int fixed = 0;
    int updates = 0;
    void FixedUpdate() {
        ++fixed;
        // Inside a fixed step deltaTime must report the step length, not the length of the frame.
        EXPECT_FLOAT_EQ(Time::deltaTime(), Time::fixedDeltaTime());
    }
    void Update() { ++updates; }
};

// Notes each phase it passes through and destroys its own object at the end of its first frame.
class Phases : public Behaviour {
public:
    void Start() {
        note("Start");
        StartCoroutine(waits());
        StartCoroutine(lateWaits());
    }
    void FixedUpdate() { note("FixedUpdate"); }
    void Update() { note("Update"); }
    void OnDestroy() { note("OnDestroy"); }

private:
    Routine waits() {
        // Resumes in the following frame at the earliest. lateWaits() has destroyed the object by
        // then, so "routine" must not appear in the journal; its absence shows that the coroutine
        // ends with its object.
        co_await nextFrame();
        note("routine");
    }
    Routine lateWaits() {
        co_await endOfFrame();
        note("endOfFrame");
        Object::Destroy(&gameObject());
    }
};

// Hooks may stay private when the class befriends BehaviourType.
class Private : public Behaviour {
    friend class tw::BehaviourType;
    void Update() { note("private Update"); }
};

using EngineFrame = EngineTest;

TEST_F(EngineFrame, PrivateHooksAreFoundThroughFriendship) {
    GameObject::Create("p")->AddComponent<Private>();
    engine.frame(0.02f);
    EXPECT_EQ(journal(), std::vector<std::string>{"private Update"});
}

TEST_F(EngineFrame, PhasesRunInTheDocumentedOrder) {
    GameObject::Create("p")->AddComponent<Phases>();
    engine.setRenderHook([] { note("render"); });
    engine.setFrameEndHook([] { note("frameEnd"); });
    engine.frame(0.02f);  // one fixed step: Start happens inside it
    engine.frame(0.02f);
    EXPECT_EQ(journal(), (std::vector<std::string>{
                             "Start", "FixedUpdate", "Update", "render", "endOfFrame", "OnDestroy", "frameEnd",
                             // the object is gone: nothing of it runs in frame 2
                             "render", "frameEnd"}));
}

TEST_F(EngineFrame, StartPrecedesFirstUpdateEvenWithoutAFixedStep) {
    recorder("a");
    engine.frame(0.001f);  // too short for a fixed step
    EXPECT_EQ(journal(), (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

// One row of settings with the number of fixed steps expected in one real second.
struct StepCase {
    float timeScale;
    float fixedDeltaTime;
    float frameSeconds;
    int expectedSteps;
};

class StepsPerSecond : public EngineTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepsPerSecond, FiftyStepsPerRealSecondWhenTheStepFollowsTheScale) {
    const StepCase c = GetParam();
    auto* t = GameObject::Create("t")->AddComponent<Ticker>();
    Time::setTimeScale(c.timeScale);
    Time::setFixedDeltaTime(c.fixedDeltaTime);
    engine.runFor(1.0, c.frameSeconds);
    EXPECT_EQ(t->fixed, c.expectedSteps);
    EXPECT_GT(t->updates, 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, StepsPerSecond,
                         ::testing::Values(StepCase{1, 0.02f, 1 / 60.0f, 50}, StepCase{0.45f, 0.02f * 0.45f, 1 / 60.0f, 50},
                                           StepCase{2, 0.04f, 1 / 60.0f, 50}, StepCase{2.45f, 0.02f * 2.45f, 1 / 60.0f, 50},
                                           StepCase{1, 0.02f, 0.02f, 50}, StepCase{1, 0.02f, 0.05f, 50},
                                           // pause keeps the step; nothing advances
                                           StepCase{0, 0.02f, 1 / 60.0f, 0},
                                           // a speed change without a step change runs more steps
                                           StepCase{2, 0.02f, 1 / 60.0f, 100}));

// Updates go on while paused, so code that must stand still has to use scaled time. Ten frames add
// up to 0.2 s of unscaled time, while time() stays at 0.
TEST_F(EngineFrame, PauseFreezesScaledTimeButNotFrames) {
    auto* t = GameObject::Create("t")->AddComponent<Ticker>();
    Time::setTimeScale(0);
    engine.runFrames(10);
    EXPECT_EQ(t->fixed, 0);
    EXPECT_EQ(t->updates, 10);
    EXPECT_DOUBLE_EQ(Time::time(), 0.0);
    EXPECT_NEAR(Time::unscaledTime(), 0.2, 1e-6);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0);
}

TEST_F(EngineFrame, ASlowFrameRunsACappedNumberOfSteps) {
    auto* t = GameObject::Create("t")->AddComponent<Ticker>();
    // A low cap makes the step limit, not the clamped frame time, decide the count.
    engine.clock().setMaxStepsPerFrame(5);
    engine.frame(10.0f);  // clamped to maximumDeltaTime, then capped
    EXPECT_EQ(t->fixed, 5);
    EXPECT_NEAR(Time::unscaledDeltaTime(), Time::maximumDeltaTime(), 1e-6);
    engine.frame(0.02f);  // the backlog was dropped: one step, not a catch-up burst
    EXPECT_EQ(t->fixed, 6);
}

// Bad values are replaced, not refused: a negative scale becomes 0, which is a pause, and a step
// of 0 becomes 0.0001, so the step stays positive.
TEST_F(EngineFrame, InvalidTimeSettingsAreCorrectedWithAWarning) {
    Time::setTimeScale(-1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    Time::setFixedDeltaTime(0);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.0001f);
    EXPECT_TRUE(Log::contains("time scale"));
    EXPECT_TRUE(Log::contains("fixed step"));
}

TEST(EngineLifetime, EachEngineIsIndependentAndTheFacadesNeedOne) {
    {
        // The inner block ends this engine before the checks. Between the two engines Time has
        // nothing to act on and throws; the second engine then starts with scale 1 and without
        // object "x".
        Engine first;
        GameObject::Create("x");
        Time::setTimeScale(3);
    }
    EXPECT_THROW(Time::timeScale(), std::logic_error);
    Engine second;
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(GameObject::Find("x"), nullptr);
}

}  // namespace
}  // namespace tw::test
