/*
 * Checks application state, the clock and calendar, and the repeatability of a whole engine run.
 * The application tests change global settings and read them back, or watch the journal for the
 * calls that behaviours receive. The clock tests pin the time first, so that formatted results are
 * exact. The hash test builds a fresh engine and seeds the random numbers anew for each run, then
 * compares the final hashes.
 */
#include "EngineFixture.h"

#include "platform/system/Application.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"

namespace tw::test {
namespace {

class Listener : public Behaviour {
public:
    void OnApplicationPause(bool paused) { note(gameObject().name() + (paused ? " paused" : " resumed")); }
    void OnApplicationFocus(bool focused) { note(gameObject().name() + (focused ? " focused" : " unfocused")); }
};

class Walker : public Behaviour {
public:
    float speed = 1;
    int steps = 0;
    template <class V>
    void fields(V& v) {
        v("speed", speed);
        v("steps", steps);
    }
    void FixedUpdate() {
        // Speed is in units per second, so the distance walked depends on both the speed and the
        // number of fixed steps.
        transform().Translate({speed * Time::deltaTime(), 0, 0}, Space::World);
        ++steps;
    }
};

using Services = EngineTest;

TEST_F(Services, PauseAndFocusReachEnabledBehavioursOfActiveObjects) {
    GameObject::Create("menu")->AddComponent<Listener>();
    // An inactive object and a disabled behaviour are two separate reasons to be passed over, so
    // each gets its own listener.
    GameObject::Create("hidden")->AddComponent<Listener>()->gameObject().SetActive(false);
    GameObject::Create("off")->AddComponent<Listener>()->setEnabled(false);
    Application::setPaused(true);
    Application::setPaused(true);  // no change, no call
    Application::setFocused(false);
    Application::setPaused(false);
    EXPECT_EQ(journal(), (std::vector<std::string>{"menu paused", "menu unfocused", "menu resumed"}));
}

TEST_F(Services, ApplicationSettings) {
    EXPECT_FALSE(Application::isQuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::isQuitRequested());
    EXPECT_EQ(Application::qualityLevel(), 2);
    Application::SetQualityLevel(5);
    // Too high a level is lowered to the highest one, 3, and logged.
    EXPECT_EQ(Application::qualityLevel(), 3);
    EXPECT_TRUE(Log::contains("quality level 5"));
    Application::setSleepTimeout(Application::NeverSleep);
    EXPECT_EQ(Application::sleepTimeout(), -1);
    Application::setPersistentDataPath("/tmp/tartwall-test");
    EXPECT_EQ(Application::persistentDataPath(), "/tmp/tartwall-test");
}

TEST_F(Services, AFixedClockGivesUtcAndLocalTimeWithFormatting) {
    // The second argument is the local offset in minutes: 23:30:05 UTC on 31 January is 00:30:05
    // on 1 February locally.
    Clock::setFixed(DateTime::fromCivil(2022, 1, 31, 23, 30, 5), 60);
    EXPECT_EQ(Clock::utcNow().format("dd/MM/yyyy HH:mm:ss"), "31/01/2022 23:30:05");
    EXPECT_EQ(Clock::localNow().format("yyyy-MM-dd'T'HH:mm"), "2022-02-01T00:30");
    EXPECT_EQ(Clock::utcNow().format("d M yy"), "31 1 22");
    Clock::advance(3600);
    EXPECT_EQ(std::stoi(Clock::utcNow().format("dd")), 1);
    EXPECT_EQ(Clock::localNow().format("HH:mm:ss"), "01:30:05");
    const DateTime endOfDay = DateTime::fromCivil(2022, 2, 1, 23, 59, 59, 0, 60);
    // From 01:30:05 to 23:59:59 is 22 h 29 min 54 s. Both times carry the same 60 minute offset.
    EXPECT_DOUBLE_EQ(endOfDay.secondsSince(Clock::localNow()), 22 * 3600 + 29 * 60 + 54);
}

TEST(DateTimeCalendar, LeapYearsAndTimesBefore1970) {
    EXPECT_EQ(DateTime::fromCivil(2024, 2, 29).addSeconds(86400).format("dd MM"), "01 03");
    EXPECT_EQ(DateTime::fromCivil(1969, 12, 31, 23, 59, 59).unixMillis(), -1000);
    // One millisecond before the epoch belongs to the previous day, so the split into days must
    // round down. Rounding towards zero would give 1 January 1970.
    EXPECT_EQ(DateTime::fromUnixMillis(-1).format("yyyy-MM-dd HH:mm:ss.fff"), "1969-12-31 23:59:59.999");
}

TEST(StateHash, TheSameScriptedRunGivesTheSameHashAndAChangeShows) {
    const auto run = [](float speed) {
        Engine engine;
        // Without a new seed the second run would draw other speeds and the hashes would differ
        // for that reason alone.
        Random::InitState(5);
        for (int i = 0; i < 10; ++i) {
            auto* w = GameObject::Create("ant" + std::to_string(i))->AddComponent<Walker>();
            w->speed = speed * static_cast<float>(Random::Range(1, 4));
        }
        engine.createPrototype("template")->AddComponent<Walker>()->speed = speed * 100;
        engine.runFor(1.0);
        return engine.stateHash();
    };
    EXPECT_EQ(run(1), run(1));
    EXPECT_NE(run(1), run(1.01f));
}

}  // namespace
}  // namespace tw::test
