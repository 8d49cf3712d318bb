// The spawner within its level: ghost ants, the tutorial wait, special ants and
// the win test when the final wave has finished spawning.
#include "waves/superAntsCreator.h"
#include "tests/waves/SpawnerFixture.h"

namespace tw::test {
namespace {

// Adds the spawner-manager link that the tutorial and win tests need to the shared fixture.
class SpawnerLevelTest : public SpawnerTest {
protected:
    // Links the two both ways, since each holds a pointer to the other. Call it from makeSpawner's
    // configure callback, so that the link is in place when the batch ends and Awake runs.
    Gmanager* addManager(waveSpawner& s) {
        Gmanager* gm = GameObject::Create("GM")->AddComponent<Gmanager>();
        gm->waveS = &s;
        s.GM = gm;
        return gm;
    }
};

// Uses a recorded template, because the fixture's own ghosts() leave no trace in spawns.
// SpawnRecord equality compares kind and x, so the time 0 in the expected record is not tested.
TEST_F(SpawnerLevelTest, GhostAntsStartAtTheDefaultPointWhenTheLevelBegins) {
    const Template ghost = ant("ghost");
    makeSpawner<waveSpawner>([&](waveSpawner& s) {
        s.waveParam = {plainWave(ant("A"), 1)};
        s.ghostAnts = ghost;
    });
    engine.frame(0.02f);
    EXPECT_EQ(spawns, (std::vector<SpawnRecord>{{"ghost", 0, 0}}));
}

TEST_F(SpawnerLevelTest, TutorialLevelWaitsForTheTutorialBeforeGhostsAndCountdown) {
    Gmanager* gm = nullptr;
    Text* caption = text("caption");
    const Template ghost = ant("ghost");
    makeSpawner<waveSpawner>([&](waveSpawner& s) {
        s.waveParam = {plainWave(ant("A"), 1)};
        s.ghostAnts = ghost;
        s.time_text_ui = caption;
        gm = addManager(s);
        gm->levelIsTutorial = true;
    });
    engine.runFor(5);
    EXPECT_TRUE(spawns.empty());
    EXPECT_EQ(caption->text, "");

    gm->TutorialIsOver();
    const double over = Time::time();
    // The extra 0.05 s covers two frames of 0.02 s, so a check that falls between frames still
    // counts.
    runUntil(over + Gmanager::theAllChecker + 0.05);
    EXPECT_EQ(kinds(), (std::vector<std::string>{"ghost"}));
    EXPECT_EQ(caption->text, "Time before next attack");
    runUntil(over + Gmanager::theAllChecker + 2.05);
    EXPECT_EQ(kinds(), (std::vector<std::string>{"ghost", "A"}));
}

TEST_F(SpawnerLevelTest, SpecialAntChanceComesAtEachWaveStartFromItsWaveOnBeforeTheWavesAnts) {
    waveSpawner* ws = makeSpawner<waveSpawner>([&](waveSpawner& s) {
        const Template a = ant("A");
        s.waveParam = {plainWave(a, 1), plainWave(a, 1), plainWave(a, 1)};
        auto* spc = GameObject::Create("Specials")->AddComponent<superAntsCreator>();
        spc->ant = {{"first", ant("S0"), 1}, {"second", ant("S1"), 1}, {"third", ant("S2"), 1}};
        spc->spawnChance = 10;
        spc->spawnMxAmount = 5;
        spc->WS = &s;
        s.spc = spc;
        s.summonSpecialAnts = true;
        s.waveForSpecialAnt = 1;
    });
    engine.runFor(30);
    // With waveForSpecialAnt at 1, wave 0 brings no special ant, while waves 1 and 2 each put an
    // S2 ahead of their A.
    EXPECT_EQ(kinds(), (std::vector<std::string>{"A", "S2", "A", "S2", "A"}));
    // Five ants were recorded, but the live count is 3: the two special ants are not in it.
    EXPECT_EQ(ws->enemiesAlive, 3);
}

TEST_F(SpawnerLevelTest, FinalWaveEndingRunsTheWinTestWhenTheLastAntIsAlreadyGone) {
    Gmanager* gm = nullptr;
    waveSpawner* ws = makeSpawner<waveSpawner>([&](waveSpawner& s) {
        const Template a = ant("A");
        s.waveParam = {plainWave(a, 1), plainWave(a, 1)};
        gm = addManager(s);
    });
    player_stats::lives = 5;
    engine.frame(0.02f);
    const double t0 = Time::time();
    runUntil(t0 + 2.5);
    // Must fall between the ant's spawn and the end of its one-second wait, when waveIndex rises.
    ws->enemiesAlive = 0;  // the wave's ant died before its routine ended
    runUntil(t0 + 3.5);
    EXPECT_EQ(ws->waveIndex, 1);
    EXPECT_FALSE(gm->gameWon);

    runUntil(t0 + 12.5);
    ws->enemiesAlive = 0;
    runUntil(t0 + 13.5);
    EXPECT_EQ(ws->waveIndex, 2);
    EXPECT_TRUE(gm->gameWon);
    EXPECT_TRUE(Gmanager::gameEnded);
}

}  // namespace
}  // namespace tw::test
