// The order rule of the routine pass, as a table of scripted frames: what is
// due in one frame resumes in the order the routines started, whatever it
// waits for; a routine started during the pass waits for the next one; a
// routine of an owner gone meanwhile never resumes. Shared checks and
// repeating calls follow the same rule: each script with them runs once with
// them and once with the routine they stand for, and both must write the same
// journal.

#include "EngineFixture.h"

#include "platform/time/FrameClock.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/SharedCheck.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <stdexcept>

namespace tw::test {
namespace {

std::string at(const std::string& what) { return what + "@" + std::to_string(Time::frameCount()); }

// Kept outside the actors because the shared check's `ends` takes no argument and captures
// nothing, so it could not reach an actor's field.
bool levelOver = false;  // what the checks wait for
// With frames of 0.02 s this is 22.5 frames, so a wait begun at time 0 is met in frame 23. Falling
// halfway between two frames keeps it clear of rounding.
constexpr float lookEvery = 0.45f;

class Actor : public Behaviour {
public:
    std::string id;
    bool flag = false;
    bool asRoutine = false;  // runs `watch` as the routine a shared check stands for
    Actor* stopsToo = nullptr;  // whose routines its stop ends as well

    // These routines take names by value, because the coroutine outlives the caller's temporary
    // string and a reference would dangle once it resumes.
    Routine after(std::string name, float seconds) {
        co_await wait(seconds);
        note(at(name));
    }
    Routine frames(std::string name, int count) {
        for (int i = 0; i < count; ++i) {
            co_await nextFrame();
            note(at(name));
        }
    }
    Routine untilFlag(std::string name) {
        co_await waitUntil([this] { return flag; });
        note(at(name));
    }
    Routine atFrameEnd(std::string name) {
        co_await endOfFrame();
        note(at(name));
    }
    Routine inner(std::string name, float seconds) {
        co_await wait(seconds);
        note(at(name));
    }
    Routine outer(std::string name) {
        co_await wait(0.02f);
        co_await inner(name + " inner", 0.02f);
        note(at(name));
    }
    // Starts another routine of this owner from inside the pass.
    Routine starter(std::string name) {
        co_await wait(0.02f);
        note(at(name));
        // Even with a wait of 0 the new routine suspends, so its note comes in the next frame.
        StartCoroutine(after(name + " started", 0));
    }
    // Ends the level from inside the pass.
    Routine ender(float seconds) {
        co_await wait(seconds);
        note(at(id + " ends the level"));
        levelOver = true;
    }

    // Both forms look once before any wait, so if the level is already over the actor stops inside
    // this call.
    void watch() {
        if (asRoutine) StartCoroutine(watching());
        else StartSharedCheck(check);
    }
    // Notes `name` (then runs `also`) at `delay` and every `rate` seconds on.
    RoutineId repeat(const std::string& name, float delay, float rate, std::function<void()> also = {}) {
        std::function<void()> call = [name, also] {
            note(at(name));
            if (also) also();
        };
        if (!asRoutine) return InvokeRepeating(std::move(call), delay, rate);
        const double first = Engine::current().clock().frameTime() + std::max(0.0f, delay);
        return StartCoroutine(repeating(std::move(call), first, rate));
    }
    // Static and taking the base type so that it fits the check's `then`; the cast holds because
    // only actors start this check. Disabling the owner does not end its routines, so those of
    // `stopsToo` are stopped explicitly.
    static void stop(Behaviour& owner) {
        auto& self = static_cast<Actor&>(owner);
        note(at(self.id + " stops"));
        self.setEnabled(false);
        if (self.stopsToo) self.stopsToo->StopAllCoroutines();
    }

private:
    static constexpr SharedCheck check{.ends = [] { return levelOver; },
                                       .interval = [] { return lookEvery; },
                                       .then = &Actor::stop};
    Routine repeating(std::function<void()> call, double first, float rate) {
        double next = first;
        // A first time that is not in the future is not waited for, so that call is made inside
        // StartCoroutine, before the next frame.
        if (next > Engine::current().clock().frameTime()) co_await waitUntilTime(next);
        for (;;) {
            // A call that throws is logged and the schedule goes on; an exception leaving the
            // coroutine would end the loop.
            try {
                call();
            } catch (const std::exception& e) {
                Log::error(std::string("invoked call failed: ") + e.what());
            }
            // Steps from the planned time, not the current one, so lateness does not add up. From
            // 0.04 s at a rate of 0.1 s, calls fall due at 0.04 and 0.14 s, in frames 2 and 7.
            next += rate;
            co_await waitUntilTime(next);
        }
    }
    Routine watching() {
        for (;;) {
            if (levelOver) {
                stop(*this);
                // Needed because a disabled owner's routines still resume: without it the actor
                // would stop again at each later look.
                co_return;
            }
            // Counts from the frame of the look, unlike the repeating calls: a look in frame 23,
            // at 0.46 s, is followed by one due at 0.91 s, in frame 46 and not 45.
            co_await wait(lookEvery);
        }
    }
};

// What a script sees: its actors (each on an object of its own) and the frames.
class Stage {
public:
    explicit Stage(Engine& engine, bool asRoutines) : engine_(engine), asRoutines_(asRoutines) {}
    // The mode has to be set before the script starts anything, since watch and repeat read it
    // when called. With an object per actor, a script can destroy or deactivate one and leave the
    // rest.
    Actor& actor(const std::string& id) {
        auto* a = GameObject::Create(id)->AddComponent<Actor>();
        a->id = id;
        a->asRoutine = asRoutines_;
        return *a;
    }
    void run(int frames) { engine_.runFrames(frames); }

private:
    Engine& engine_;
    bool asRoutines_;
};

// `expected` is the whole journal, so an extra, missing or misplaced entry fails the case. The
// name also becomes part of the test's name through caseName and must stay unique within its
// table.
struct OrderCase {
    const char* name;
    std::function<void(Stage&)> script;
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the struct's raw bytes.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

const std::vector<OrderCase>& routineCases() {
    static const std::vector<OrderCase> cases{
        {"timed and condition waits due together resume in start order",
         [](Stage& s) {
             Actor& a = s.actor("a");
             Actor& b = s.actor("b");
             a.StartCoroutine(a.after("a 0.04", 0.04f));
             b.StartCoroutine(b.untilFlag("b flag"));
             a.StartCoroutine(a.after("a 0.03", 0.03f));
             s.run(1);
             // Set between frames, so the look in frame 1 fails and the one in frame 2 succeeds.
             // The 0.03 s wait is met in frame 2 as well and comes last because it started last,
             // though its time is the earliest.
             b.flag = true;
             s.run(2);
         },
         {"a 0.04@2", "b flag@2", "a 0.03@2"}},
        {"a routine started during the pass waits for the next pass",
         [](Stage& s) {
             Actor& a = s.actor("a");
             a.StartCoroutine(a.starter("a"));
             a.StartCoroutine(a.after("b", 0.02f));
             s.run(3);
         },
         {"a@1", "b@1", "a started@2"}},
        {"a destroyed or deactivated owner's routine never resumes, a disabled one's does",
         [](Stage& s) {
             Actor& x = s.actor("x");
             Actor& y = s.actor("y");
             Actor& z = s.actor("z");
             for (Actor* a : {&x, &y, &z}) a->StartCoroutine(a->after(a->id, 0.04f));
             s.run(1);
             Object::Destroy(&x.gameObject());
             y.gameObject().SetActive(false);
             z.setEnabled(false);
             s.run(2);
         },
         {"z@2"}},
        {"time scale 0 holds timed waits but not next-frame waits",
         [](Stage& s) {
             Actor& a = s.actor("a");
             a.StartCoroutine(a.after("timed", 0.02f));
             a.StartCoroutine(a.frames("next", 2));
             // Frames 1 and 2 still count but add no time, so the 0.02 s wait is met only in frame
             // 3.
             Time::setTimeScale(0);
             s.run(2);
             Time::setTimeScale(1);
             s.run(1);
         },
         {"next@1", "next@2", "timed@3"}},
        {"an awaited routine resumes at the place of the one awaiting it",
         [](Stage& s) {
             Actor& a = s.actor("a");
             a.StartCoroutine(a.outer("outer"));
             // Started before the inner routine, yet it resumes after it: the inner one uses the
             // place of the outer, which started first.
             a.StartCoroutine(a.after("later", 0.04f));
             s.run(2);
         },
         {"outer inner@2", "outer@2", "later@2"}},
        {"a condition already met is looked at from the next frame, in start order",
         [](Stage& s) {
             Actor& a = s.actor("a");
             a.StartCoroutine(a.after("timed", 0.02f));
             a.flag = true;
             // The flag is already set, but the wait suspends all the same; otherwise the entry
             // would read "flag@0".
             a.StartCoroutine(a.untilFlag("flag"));
             s.run(1);
         },
         {"timed@1", "flag@1"}},
        {"end-of-frame waits run after the pass, in start order",
         [](Stage& s) {
             Actor& a = s.actor("a");
             a.StartCoroutine(a.atFrameEnd("end a"));
             a.StartCoroutine(a.after("timed", 0.02f));
             a.StartCoroutine(a.atFrameEnd("end b"));
             s.run(1);
         },
         {"timed@1", "end a@1", "end b@1"}},
        {"a stopped routine's wait resumes none of the routines that take its place",
         [](Stage& s) {
             Actor& a = s.actor("a");
             // The dropped wait would have been due in frame 2. If it still woke whatever holds
             // its place, the next routine would write an extra entry in that frame.
             a.StopCoroutine(a.StartCoroutine(a.after("stopped", 0.04f)));
             a.StartCoroutine(a.frames("next", 3));
             s.run(3);
         },
         {"next@1", "next@2", "next@3"}},
    };
    return cases;
}

// Each runs with shared checks and with the routine they stand for.
const std::vector<OrderCase>& checkCases() {
    static const std::vector<OrderCase> cases{
        {"checks that fall due take their owners' places among the routines",
         [](Stage& s) {
             Actor& p = s.actor("p");
             Actor& q = s.actor("q");
             Actor& r = s.actor("r");
             p.watch();
             q.StartCoroutine(q.after("q", lookEvery));
             r.watch();
             s.run(1);
             levelOver = true;
             s.run(25);
         },
         {"p stops@23", "q@23", "r stops@23"}},
        {"the level ending in the middle of a pass stops the checks after it only",
         [](Stage& s) {
             Actor& p = s.actor("p");
             Actor& q = s.actor("q");
             Actor& r = s.actor("r");
             p.watch();
             // In frame 23 p looks before q and still finds the level running, so its next look is
             // in frame 46; r looks after q and stops in the same frame.
             q.StartCoroutine(q.ender(lookEvery));
             r.watch();
             s.run(50);
         },
         {"q ends the level@23", "r stops@23", "p stops@46"}},
        {"a check started when the level is over stops at once",
         [](Stage& s) {
             levelOver = true;
             s.actor("p").watch();
             note("started");
         },
         {"p stops@0", "started"}},
        {"checks started in different frames keep their own times",
         [](Stage& s) {
             s.actor("p").watch();
             s.run(5);
             s.actor("q").watch();
             s.run(1);
             levelOver = true;
             s.actor("r").watch();  // looks at once; p at 0.46 s, q at 0.56 s (started at 0.10 s)
             s.run(30);
         },
         {"r stops@6", "p stops@23", "q stops@28"}},
        {"checks of destroyed, deactivated or stopped owners end without a look",
         [](Stage& s) {
             Actor& p = s.actor("p");
             Actor& q = s.actor("q");
             Actor& r = s.actor("r");
             Actor& t = s.actor("t");
             for (Actor* a : {&p, &q, &r, &t}) a->watch();
             s.run(1);
             Object::Destroy(&p.gameObject());
             q.gameObject().SetActive(false);
             r.StopAllCoroutines();
             s.run(1);
             q.gameObject().SetActive(true);  // its check does not come back
             levelOver = true;
             s.run(25);
             // Neither the checks that were cut off nor t's, which ended by itself, may leave an
             // entry in the scheduler.
             EXPECT_EQ(Engine::current().routines().count(), 0u);
         },
         {"t stops@23"}},
        {"a check's end that stops the check due next leaves it unlooked",
         [](Stage& s) {
             Actor& p = s.actor("p");
             Actor& q = s.actor("q");
             Actor& r = s.actor("r");
             // q is due in the same pass, right after p, so its check has to be dropped while the
             // pass is under way.
             p.stopsToo = &q;
             for (Actor* a : {&p, &q, &r}) a->watch();
             levelOver = true;
             s.run(25);
         },
         {"p stops@23", "r stops@23"}},
        {"time scale 0 holds checks",
         [](Stage& s) {
             s.actor("p").watch();
             s.run(1);
             levelOver = true;
             Time::setTimeScale(0);
             s.run(30);
             Time::setTimeScale(1);
             // One frame passed before the hold, so 22 of these are needed to reach 23 scaled
             // frames: 1 + 30 + 22 = 53.
             s.run(30);
         },
         {"p stops@53"}},
        {"a stopped routine's wait does not look at the check that takes its place",
         [](Stage& s) {
             Actor& p = s.actor("p");
             // This wait was due in frame 2. If it woke the check started next, the journal would
             // show "p stops@2", since the level is over by then.
             p.StopCoroutine(p.StartCoroutine(p.after("stopped", 0.04f)));
             p.watch();
             s.run(1);
             levelOver = true;
             s.run(25);
         },
         {"p stops@23"}},
    };
    return cases;
}

// Each runs with repeating calls and with the routine they stand for.
const std::vector<OrderCase>& repeatingCases() {
    static const std::vector<OrderCase> cases{
        {"calls started together take their owners' places, a routine started between two keeps its place",
         [](Stage& s) {
             Actor& a = s.actor("a");
             Actor& x = s.actor("x");
             Actor& b = s.actor("b");
             a.repeat("a", 0, 0.1f);
             // Sits between two calls with equal times, so those cannot simply run as one block:
             // frame 5 has to give a, x, b.
             x.StartCoroutine(x.after("x", 0.1f));
             b.repeat("b", 0, 0.1f);
             s.run(11);
         },
         {"a@0", "b@0", "a@5", "x@5", "b@5", "a@10", "b@10"}},
        {"calls with other first times or rates keep their own times",
         [](Stage& s) {
             Actor& a = s.actor("a");
             a.repeat("a", 0, 0.1f);
             a.repeat("b", 0.04f, 0.1f);
             a.repeat("c", 0, 0.06f);
             s.run(8);
         },
         {"a@0", "c@0", "b@2", "c@3", "a@5", "c@6", "b@7"}},
        {"a call stopped, destroyed or deactivated by the one before it is not made, a disabled one is",
         [](Stage& s) {
             Actor& p = s.actor("p");
             Actor& q = s.actor("q");
             Actor& r = s.actor("r");
             Actor& t = s.actor("t");
             Actor& u = s.actor("u");
             RoutineId qCall;
             p.repeat("p", 0, 0.1f, [&] {
                 // Also keeps the first call away from qCall, as that call is made inside
                 // p.repeat, before qCall is assigned. The locals captured by reference stay valid
                 // because the frames run inside the script.
                 if (Time::frameCount() != 5) return;
                 q.StopCoroutine(qCall);
                 Object::Destroy(&r.gameObject());
                 t.gameObject().SetActive(false);
                 u.setEnabled(false);
             });
             qCall = q.repeat("q", 0, 0.1f);
             for (Actor* a : {&r, &t, &u}) a->repeat(a->id, 0, 0.1f);
             s.run(11);
             EXPECT_EQ(Engine::current().routines().count(), 2u);
         },
         {"p@0", "q@0", "r@0", "t@0", "u@0", "p@5", "u@5", "p@10", "u@10"}},
        {"a call started by another's call is made at once and then on its own schedule",
         [](Stage& s) {
             Actor& p = s.actor("p");
             Actor& q = s.actor("q");
             p.repeat("p", 0, 0.1f, [&] {
                 // Runs inside p's call, so q's first entry follows p's in frame 5. Its next call
                 // is due 0.1 s later, in frame 10, and not again in this pass.
                 if (Time::frameCount() == 5) q.repeat("q", 0, 0.1f);
             });
             s.run(11);
         },
         {"p@0", "p@5", "q@5", "p@10", "q@10"}},
        {"a call that stops its owner's routines ends, one that throws goes on",
         [](Stage& s) {
             Actor& p = s.actor("p");
             Actor& q = s.actor("q");
             p.repeat("p", 0, 0.04f, [&] {
                 if (Time::frameCount() == 2) p.StopAllCoroutines();
             });
             q.repeat("q", 0, 0.04f, [] {
                 if (Time::frameCount() == 2) throw std::runtime_error("no target");
             });
             s.run(4);
             EXPECT_TRUE(Log::contains("invoked call failed: no target"));
         },
         {"p@0", "q@0", "p@2", "q@2", "q@4"}},
        {"time scale 0 holds the calls",
         [](Stage& s) {
             s.actor("a").repeat("a", 0, 0.04f);
             s.run(1);
             Time::setTimeScale(0);
             // The next call is due at 0.04 s of scaled time. One frame has passed and five are
             // held, so it comes in frame 7, and the one after in frame 9.
             s.run(5);
             Time::setTimeScale(1);
             s.run(3);
         },
         {"a@0", "a@7", "a@9"}},
    };
    return cases;
}

class Ordered : public EngineTest, public ::testing::WithParamInterface<OrderCase> {
protected:
    // The flag outlives a test; left set, it would make the next case's checks stop at their first
    // look.
    Ordered() { levelOver = false; }
    ~Ordered() override { levelOver = false; }

    std::vector<std::string> play(bool asRoutines) {
        Stage stage(engine, asRoutines);
        GetParam().script(stage);
        return journal();
    }
};

std::string caseName(const ::testing::TestParamInfo<OrderCase>& info) {
    std::string name;
    // GoogleTest names take only letters, digits and underscores: "time scale 0 holds checks"
    // becomes "time_scale_0_holds_checks". The cast is there because isalnum is undefined for a
    // negative char.
    for (const char c : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

using RoutineOrder = Ordered;
// These scripts use neither watch nor repeat, so the mode makes no difference and one run is
// enough.
TEST_P(RoutineOrder, FollowsTheStartOrderRule) { EXPECT_EQ(play(true), GetParam().expected); }
INSTANTIATE_TEST_SUITE_P(Cases, RoutineOrder, ::testing::ValuesIn(routineCases()), caseName);

using SharedCheckOrder = Ordered;
TEST_P(SharedCheckOrder, AsTheRoutineItStandsFor) { EXPECT_EQ(play(true), GetParam().expected); }
// Held to the same table as the run above, which is how the two forms are shown to agree.
TEST_P(SharedCheckOrder, AsASharedCheck) { EXPECT_EQ(play(false), GetParam().expected); }
INSTANTIATE_TEST_SUITE_P(Cases, SharedCheckOrder, ::testing::ValuesIn(checkCases()), caseName);

using RepeatingCallOrder = Ordered;
TEST_P(RepeatingCallOrder, AsTheRoutineItStandsFor) { EXPECT_EQ(play(true), GetParam().expected); }
TEST_P(RepeatingCallOrder, AsARepeatingCall) { EXPECT_EQ(play(false), GetParam().expected); }
INSTANTIATE_TEST_SUITE_P(Cases, RepeatingCallOrder, ::testing::ValuesIn(repeatingCases()), caseName);

}  // namespace
}  // namespace tw::test
