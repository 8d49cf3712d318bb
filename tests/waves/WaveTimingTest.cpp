// When waves start and what the wave texts and the countdown show.
#include "tests/waves/SpawnerFixture.h"

namespace tw::test {
namespace {

struct Hud {
    Text* number;
    Text* waves;
    Text* intro;
    Text* caption;
    Text* counter;
    Text* alive;
};

class WaveTimingTest : public SpawnerTest {
protected:
    Hud hud{};

    waveSpawner* threeWaves(float countDown) {
        hud = {text("wave"), text("waves"), text("intro"), text("caption"), text("counter"), text("alive")};
        const Template a = ant("A");
        return makeSpawner<waveSpawner>([&](waveSpawner& s) {
            s.waveParam = {plainWave(a, 2), plainWave(a, 2), plainWave(a, 2)};
            s.countDownBeforeStart = countDown;
            s.waveIndic_ui = hud.number;
            s.maxWave_UI = hud.waves;
            s.fadeinText = hud.intro;
            s.time_text_ui = hud.caption;
            s.countdownCounter_ui = hud.counter;
            s.enemyC = hud.alive;
        });
    }
};

TEST_F(WaveTimingTest, WavesStartAfterTheCountdownAndThenEveryTimeBetweenWaves) {
    waveSpawner* ws = threeWaves(2);
    engine.frame(0.02f);
    const double t0 = Time::time();
    EXPECT_EQ(hud.intro->text, "Survive for 3 waves");
    EXPECT_EQ(hud.waves->text, "3");
    EXPECT_EQ(hud.number->text, "1");
    EXPECT_TRUE(ws->countDownToStart);
    EXPECT_FALSE(ws->gameStarted);

    runUntil(t0 + 1.95);
    EXPECT_TRUE(spawns.empty());
    runUntil(t0 + 2.05);
    EXPECT_TRUE(ws->gameStarted);

    std::vector<std::string> numbers;
    for (double t : {2.5, 12.5, 22.5}) {
        runUntil(t0 + t);
        numbers.push_back(hud.number->text);
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3"}));

    runUntil(t0 + 26);
    ASSERT_EQ(spawns.size(), 6u);
    EXPECT_NEAR(spawns[0].time - t0, 2, 0.05);
    EXPECT_NEAR(spawns[1].time - t0, 3, 0.05);
    EXPECT_NEAR(spawns[2].time - t0, 12, 0.05);
    EXPECT_NEAR(spawns[4].time - t0, 22, 0.05);
    EXPECT_EQ(ws->waveIndex, 3);
    EXPECT_EQ(ws->enemiesAlive, 6);
    EXPECT_EQ(hud.alive->text, "6");
    EXPECT_EQ(hud.caption->text, "No more waves");
    EXPECT_EQ(hud.counter->text, "0");
}

// Two displays mended: once the last wave has begun the countdown says so
// (it counted on to an attack that never came while the wave spawned), and
// the live count is written once more when the level ends (the last ant's
// death used to stay unshown).
TEST_F(WaveTimingTest, TheCountdownStopsWhenTheLastWaveBeginsAndTheCountShowsTheEnd) {
    waveSpawner* ws = threeWaves(2);
    engine.frame(0.02f);
    const double t0 = Time::time();
    runUntil(t0 + 21.5);
    EXPECT_NE(hud.caption->text, "No more waves");
    runUntil(t0 + 23.5);  // the last wave began at 22 and is still spawning
    EXPECT_LT(ws->waveIndex, ws->maxWave);
    EXPECT_EQ(hud.caption->text, "No more waves");

    runUntil(t0 + 26);
    ws->enemiesAlive = 0;
    Gmanager::gameEnded = true;
    runUntil(t0 + 27);
    EXPECT_EQ(hud.alive->text, "0");
    EXPECT_FALSE(ws->enabled());
}

TEST_F(WaveTimingTest, WaveIndexRisesOneWaitAfterTheLastAntOfTheWave) {
    waveSpawner* ws = threeWaves(2);
    engine.frame(0.02f);
    const double t0 = Time::time();
    runUntil(t0 + 3.9);  // second ant at 3, its wait ends at 4
    EXPECT_EQ(ws->waveIndex, 0);
    runUntil(t0 + 4.1);
    EXPECT_EQ(ws->waveIndex, 1);
}

TEST_F(WaveTimingTest, CountdownCountsSecondsInShortestFormThenTheWaveInterval) {
    threeWaves(2.5f);
    engine.frame(0.02f);
    const double t0 = Time::time();
    std::vector<std::string> shown;
    for (double t : {0.5, 1.5, 2.2, 3.5, 4.5, 12.5, 13.5}) {
        runUntil(t0 + t);
        shown.push_back(hud.counter->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"2.5", "1.5", "0.5", "10", "9", "1", "10"}));
    EXPECT_EQ(hud.caption->text, "Time before next attack");
}

TEST_F(WaveTimingTest, EndOfTheLevelStopsTheWaveLoopAndSwitchesTheSpawnerOff) {
    waveSpawner* ws = threeWaves(2);
    engine.frame(0.02f);
    const double t0 = Time::time();
    runUntil(t0 + 5);
    Gmanager::gameEnded = true;
    runUntil(t0 + 5.5);
    EXPECT_FALSE(ws->enabled());
    runUntil(t0 + 30);
    EXPECT_EQ(spawns.size(), 2u);
}

}  // namespace
}  // namespace tw::test
