/*
 * Runs coroutines on a behaviour while the test steps the engine by hand, then checks what they
 * wrote and at what time. The routines report through note(), which fills a journal, and the tests
 * compare that journal or the scheduler's count of live routines. A routine runs up to its first
 * wait inside StartCoroutine; after that it moves on as frames pass, so each test starts its
 * routines before it advances the engine.
 */
#include "EngineFixture.h"

#include "platform/time/RoutineScheduler.h"
#include "platform/time/Time.h"

#include <iomanip>
#include <sstream>

namespace tw::test {
namespace {

// Two fixed decimals hide the small error that builds up when float frame times are added, so a
// time of 0.4999 still prints as 0.50.
std::string at(const std::string& what) {
    std::ostringstream s;
    s << what << "@" << std::fixed << std::setprecision(2) << Time::time();
    return s.str();
}

class Timed : public Behaviour {
public:
    bool flag = false;
    int hits = 0;

    Routine waitTwice(float seconds) {
        note(at("begin"));
        co_await wait(seconds);
        note(at("first"));
        co_await wait(seconds);
        note(at("second"));
    }
    Routine untilFlag() {
        // The lambda reads the flag through this on later frames, so the behaviour must outlive
        // the wait.
        co_await waitUntil([this] { return flag; });
        note(at("flag"));
    }
    Routine frames() {
        note("frame " + std::to_string(Time::frameCount()));
        co_await nextFrame();
        note("frame " + std::to_string(Time::frameCount()));
        co_await endOfFrame();
        note("end of frame " + std::to_string(Time::frameCount()));
    }
    Routine inner(int id) {
        note("inner " + std::to_string(id) + " starts");
        co_await wait(0.1f);
        note("inner " + std::to_string(id) + " ends");
    }
    // Each inner routine finishes before the next line runs, so inner 2 cannot start until inner 1
    // has ended.
    Routine outer() {
        co_await inner(1);
        co_await inner(2);
        note("outer ends");
    }
    // The name is taken by value because a coroutine keeps its own copy of such parameters. A
    // reference to the caller's temporary string would dangle after the first wait.
    Routine forever(std::string name) {
        for (;;) {
            co_await wait(0.1f);
            note(name);
        }
    }
    Routine named(std::string name, float seconds) {
        co_await wait(seconds);
        note(name);
    }
    Routine namedWhenFlagged(std::string name) {
        co_await waitUntil([this] { return flag; });
        note(name);
    }
    // Waiting a frame first makes the exception come out while the engine is stepping, not inside
    // StartCoroutine.
    Routine failing() {
        co_await nextFrame();
        throw std::runtime_error("boom");
    }
};

Timed* timed() { return GameObject::Create("timed")->AddComponent<Timed>(); }

using Routines = EngineTest;

TEST_F(Routines, WaitsRunOnScaledTimeAndPauseFreezesThem) {
    Timed* t = timed();
    t->StartCoroutine(t->waitTwice(0.5f));
    EXPECT_EQ(notes(), std::vector<std::string>{"begin@0.00"});  // runs at once up to the first wait
    engine.runFor(0.5);
    EXPECT_EQ(notes("first"), std::vector<std::string>{"first@0.50"});
    Time::setTimeScale(0);
    engine.runFor(5.0);
    EXPECT_TRUE(notes("second").empty());
    Time::setTimeScale(2);
    // Ten frames of 0.025 s at scale 2 add 0.5 s, taking game time from 0.50 to 1.00. The five
    // seconds run at scale 0 added nothing.
    engine.runFor(0.25, 0.025f);  // 0.5 s of game time
    EXPECT_EQ(notes("second"), std::vector<std::string>{"second@1.00"});
}

TEST_F(Routines, ConditionsNextFrameAndEndOfFrame) {
    Timed* t = timed();
    engine.frame(0.02f);  // frame 1
    // Both routines start after frame 1 has finished, so the first note still says frame 1. The
    // flag is set between frames 2 and 3 and is seen in frame 3, at 3 * 0.02 = 0.06.
    t->StartCoroutine(t->untilFlag());
    t->StartCoroutine(t->frames());
    engine.frame(0.02f);  // frame 2
    t->flag = true;
    engine.frame(0.02f);  // frame 3
    EXPECT_EQ(journal(), (std::vector<std::string>{"frame 1", "frame 2", "end of frame 2", "flag@0.06"}));
}

// Timed waits sit in a heap by time and conditions in a list; what is due
// in the same frame still resumes in the order the routines started.
TEST_F(Routines, RoutinesDueInTheSameFrameResumeInStartOrder) {
    Timed* t = timed();
    // Neither wait is over at 0.02 and both are at 0.04. "c" falls due earlier than "a", so
    // ordering by due time would give the wrong journal.
    t->StartCoroutine(t->named("a", 0.039f));
    t->StartCoroutine(t->namedWhenFlagged("b"));
    t->StartCoroutine(t->named("c", 0.021f));
    engine.frame(0.02f);
    EXPECT_TRUE(journal().empty());
    t->flag = true;
    engine.frame(0.02f);
    EXPECT_EQ(journal(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(Routines, ALongWaitEndsAtOnceWithItsOwner) {
    Timed* deactivated = timed();
    Timed* destroyed = timed();
    deactivated->StartCoroutine(deactivated->named("never", 100));
    destroyed->StartCoroutine(destroyed->named("never", 100));
    deactivated->gameObject().SetActive(false);
    // Deactivating drops the routine without a frame in between, while the destroyed owner's
    // routine is counted after the next frame.
    EXPECT_EQ(engine.routines().count(), 1u);
    Object::Destroy(&destroyed->gameObject());
    engine.frame(0.02f);
    EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(Routines, AwaitingARoutineRunsItInsideAndContinuesAfterIt) {
    Timed* t = timed();
    t->StartCoroutine(t->outer());
    engine.runFor(0.5);
    EXPECT_EQ(journal(), (std::vector<std::string>{"inner 1 starts", "inner 1 ends", "inner 2 starts", "inner 2 ends",
                                                   "outer ends"}));
}

TEST_F(Routines, SeveralRunTogetherAndEachStopsOnItsOwn) {
    Timed* t = timed();
    const RoutineId a = t->StartCoroutine(t->forever("a"));
    t->StartCoroutine(t->forever("b"));
    engine.runFor(0.1);
    t->StopCoroutine(a);
    engine.runFor(0.2);
    // Both tick at 0.1, then "b" alone ticks twice more in the following 0.2 s.
    EXPECT_EQ(journal(), (std::vector<std::string>{"a", "b", "b", "b"}));
    t->StopAllCoroutines();
    engine.runFor(0.5);
    EXPECT_EQ(count("b"), 3);
}

TEST_F(Routines, RoutinesEndWithTheirOwner) {
    Timed* destroyed = timed();
    Timed* deactivated = timed();
    destroyed->StartCoroutine(destroyed->forever("destroyed"));
    deactivated->StartCoroutine(deactivated->forever("deactivated"));
    engine.runFor(0.1);
    Object::Destroy(&destroyed->gameObject());
    deactivated->gameObject().SetActive(false);
    engine.runFor(0.2);
    deactivated->gameObject().SetActive(true);  // routines do not come back
    engine.runFor(0.2);
    EXPECT_EQ(journal(), (std::vector<std::string>{"destroyed", "deactivated"}));
    EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(Routines, DisablingTheBehaviourKeepsItsRoutines) {
    Timed* t = timed();
    t->StartCoroutine(t->forever("tick"));
    t->setEnabled(false);
    engine.runFor(0.2);
    EXPECT_EQ(count("tick"), 2);
}

TEST_F(Routines, ARoutineCannotStartOnAnInactiveObject) {
    Timed* t = timed();
    t->gameObject().SetActive(false);
    EXPECT_FALSE(t->StartCoroutine(t->forever("never")));
    EXPECT_TRUE(Log::contains("not started"));
}

TEST_F(Routines, AFailingRoutineIsLoggedAndEnds) {
    Timed* t = timed();
    t->StartCoroutine(t->failing());
    engine.runFrames(3);
    EXPECT_TRUE(Log::contains("routine of Timed on 'timed': boom"));
    EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(Routines, InvokeRepeatingCallsAtOnceThenOnAFixedSchedule) {
    Timed* t = timed();
    t->InvokeRepeating([] { note(at("search")); }, 0, 0.5f);
    engine.runFor(1.1, 0.03f);  // frames do not line up with the interval
    // Calls land on the first frame at or after their due time: 0.5 is reached by the 17th frame
    // (0.51) and 1.0 by the 34th (1.02).
    EXPECT_EQ(journal(), (std::vector<std::string>{"search@0.00", "search@0.51", "search@1.02"}));
}

TEST_F(Routines, InvokeCallsOnceAfterTheDelay) {
    Timed* t = timed();
    t->Invoke([] { note(at("once")); }, 0.3f);
    engine.runFor(1.0);
    EXPECT_EQ(journal(), std::vector<std::string>{"once@0.30"});
}

}  // namespace
}  // namespace tw::test
