#pragma once
// The part shared by the two wave spawners (waveSpawner, waveSpawner1): the
// per-level fields, the start-up countdown, the wave loop, the six wave routines
// and the HUD texts; ants count down its live count through antCounter. `Self`
// is the concrete spawner and supplies:
//   static Ref<Self> WSInstance;            its own registry
//   static std::string noMoreWavesText;     "No more waves"
//   static constexpr bool registersOnStart; the first frame re-registers it
//   static constexpr bool antsCountHere;    it registers for ants too
//                                           (antCounter::registered)
//   static constexpr int defaultPointShortfall; ants fewer per group in
//                                           addsNormalSpawn's default-point mode
//   void beforeWave();                      called at each wave start
//   void afterFinalWave();                  called when the last wave routine ends
// `W` is its wave record (Wave or Wave1).
#include <string>
#include <vector>

#include "enemies/antCounter.h"
#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "platform/scene/Template.h"
#include "platform/ui/Text.h"
#include "waves/LevelDataError.h"
#include "waves/waveLevelRelay.h"

namespace tw {

class WaveDataCheck;

template <class Self, class W>
class WaveSpawnerCore : public antCounter {
public:
    bool countDownToStart = false;
    bool gameStarted = false;
    Ref<Text> waveIndic_ui;
    Ref<Text> maxWave_UI;
    Ref<Text> enemyC;
    Ref<Text> countdownCounter_ui;
    Ref<Text> time_text_ui;
    Ref<Text> fadeinText;
    bool multipleSpawnPoints = false;
    bool RandomSpawnPoints = false;
    Ref<GameObject> DefaultSpawnPoint;
    std::vector<Ref<GameObject>> MultiSpawnPoints;
    float timeBetweenWaves = 0;
    float countDownBeforeStart = 2;
    std::vector<W> waveParam;
    Ref<waveLevelRelay> GM;  // the level manager
    int enemiesAlive = 0;
    int maxWave = 0;
    int waveIndex = 0;
    Template ghostAnts;

    // Engine hooks.
    void Awake();
    void Start();

    // An ant counted against this spawner left play.
    void antLeft() override { --enemiesAlive; }

    // Start-up.
    void checkiftutorial();
    Routine checkTutStat();
    Routine timeBeforestar();
    void spawnghosts();

    // HUD routines.
    Routine gameStat();
    Routine timer();

    // The wave loop and the choice of wave routine.
    Routine startSpawning();
    void singleOrAddSpawns();
    void singleWaveChecker();
    void additionalWaveChecker();

    // The six wave routines.
    Routine singleNormalSpawn();
    Routine singleMultiSpawn();
    Routine singleRandomSpawn();
    Routine addsNormalSpawn();
    Routine addsMultiSpawn();
    Routine addsrandomSpawn();

    // Level data problems (indices outside MultiSpawnPoints, empty template
    // lists, short per-group arrays), one line each naming the field.
    std::vector<FieldProblem> dataErrors() const;

    // Writes the live count now (the level's end shows it at once).
    void showLiveCount();

    // One group of ants a wave sends: `ant` between `least` and `most` times.
    struct LineupGroup {
        Template ant;
        int least = 0;
        int most = 0;
    };
    // The groups wave `wave` sends, as its routine spawns them: the main group
    // (each of its templates may be the one when they are picked at random),
    // then the additional groups. Empty outside the waves.
    std::vector<LineupGroup> lineupOf(int wave) const;
    // The wave the wave loop starts next (maxWave once all have started).
    int upcomingWave() const { return wavesStarted_; }

protected:
    template <class V>
    void sharedFields(V& v) {
        v("countDownToStart", countDownToStart);
        v("gameStarted", gameStarted);
        v("waveIndic_ui", waveIndic_ui);
        v("maxWave_UI", maxWave_UI);
        v("enemyC", enemyC);
        v("countdownCounter_ui", countdownCounter_ui);
        v("time_text_ui", time_text_ui);
        v("fadeinText", fadeinText);
        v("multipleSpawnPoints", multipleSpawnPoints);
        v("RandomSpawnPoints", RandomSpawnPoints);
        v("DefaultSpawnPoint", DefaultSpawnPoint);
        v("MultiSpawnPoints", MultiSpawnPoints);
        v("timeBetweenWaves", timeBetweenWaves);
        v("countDownBeforeStart", countDownBeforeStart);
        v("waveParam", waveParam);
        v("GM", GM);
        v("enemiesAlive", enemiesAlive);
        v("maxWave", maxWave);
        v("waveIndex", waveIndex);
        v("ghostAnts", ghostAnts);
    }


private:
    // Where a wave routine puts its main group.
    enum class MainPoint { defaultPoint, entryPoint, randomPoint };
    // Which rules place the additional groups (none for the single routines).
    enum class AddsRules { none, normal, multi };
    // How one wave's additional groups are placed.
    enum class AddsPlacement { defaultPoint, fixedPoints, randomPerGroup, randomPerAnt, none };
    struct AddsPlan {
        AddsPlacement placement = AddsPlacement::none;
        int shortfall = 0;  // ants fewer than amountOfSpawns[g] per group
    };
    struct MainGroup {
        int count = 0;
        float rate = 0;
        int e = 0;
    };

    Self& self() { return static_cast<Self&>(*this); }
    void registerSelf();
    void beginLevel();
    MainGroup drawMainGroup(const W& w) const;
    Ref<GameObject> mainPointOf(const W& w, MainPoint where) const;
    Ref<GameObject> multiPoint(int index) const;
    Ref<GameObject> randomPoint() const;
    AddsPlan planAdds(const W& w, AddsRules rules) const;
    void spawnAnt(const std::vector<Template>& templates, int index, const Ref<GameObject>& point);
    Routine spawnWave(MainPoint where, AddsRules rules);
    Routine spawnGroup(const W& w, int g, AddsPlan plan, float rate);
    void checkWave(WaveDataCheck& check, const std::string& wave, const W& w) const;
    void checkAdds(WaveDataCheck& check, const std::string& wave, const W& w) const;

    // The last wave has begun spawning: the countdown has nothing left to count to.
    bool lastWaveStarted_ = false;
    int wavesStarted_ = 0;
    AddsRules addsRulesOf(const W& w) const;
};

}  // namespace tw
