/*
 * Runs a level's waves for both concrete spawners, from registration to the end of the last wave.
 * Start leads, after any tutorial, to beginLevel, which launches the HUD routines and the start
 * countdown; the countdown then launches the wave loop. At each tick the loop picks one of six
 * thin routines, which all end in spawnWave with a different main point and set of rules for
 * additional groups. The routines share waveIndex, gameStarted and enemiesAlive, and waveIndex
 * moves on only when a wave routine finishes. The same placement plan drives spawning, the lineup
 * given to the preview and the level-data checks, so the three must change together.
 */
#include "waves/WaveSpawnerCore.h"

#include <algorithm>
#include <string>

#include "core/GameSound.h"
#include "platform/time/Random.h"
#include "platform/ui/Hud.h"
#include "waves/NumberText.h"
#include "waves/WaveDataCheck.h"
#include "waves/waveSpawner.h"
#include "waves/waveSpawner1.h"

namespace tw {

namespace {

// Returns a copy of the element, or the fallback for a negative or too large index, so short level
// arrays never cause a read outside the list.
template <class T>
T elementOr(const std::vector<T>& list, int index, T fallback) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : fallback;
}

}  // namespace

// ---- creation and first frame ----

template <class Self, class W>
void WaveSpawnerCore<Self, W>::registerSelf() {
    Self::WSInstance = &self();
    // Decided at compile time: a spawner type without antsCountHere leaves the ant registration as
    // it is.
    if constexpr (Self::antsCountHere) registered = &self();
}

template <class Self, class W>
void WaveSpawnerCore<Self, W>::Awake() {
    LevelDataError::report(*this, dataErrors());
    // The first spawner to wake keeps the registration; a later one has its data problems logged
    // but neither registers nor resets its progress here.
    if (Self::WSInstance) return;
    registerSelf();
    waveIndex = 0;
    countDownToStart = false;
    gameStarted = false;
}

template <class Self, class W>
void WaveSpawnerCore<Self, W>::Start() {
    // Unlike Awake, this does not look at who is registered, so a type with registersOnStart
    // replaces an earlier instance.
    if constexpr (Self::registersOnStart) registerSelf();
    enemiesAlive = 0;
    // Must be set before checkiftutorial, because the wave loop and the timer both compare
    // waveIndex with it.
    maxWave = static_cast<int>(waveParam.size());
    hud::setText(maxWave_UI, std::to_string(maxWave));
    hud::setText(waveIndic_ui, std::to_string(waveIndex + 1));
    hud::setText(fadeinText, "Survive for " + std::to_string(maxWave) + " waves");
    checkiftutorial();
}

template <class Self, class W>
void WaveSpawnerCore<Self, W>::checkiftutorial() {
    if (GM && GM->tutorialLevel())
        StartCoroutine(checkTutStat());
    else
        beginLevel();
}

// Polls at theAllChecker intervals until the tutorial is over. If the level manager goes away
// meanwhile, the wait ends too and the level begins.
template <class Self, class W>
Routine WaveSpawnerCore<Self, W>::checkTutStat() {
    while (GM && !GM->tutorialOver()) co_await wait(levelRelay::theAllChecker);
    beginLevel();
}

template <class Self, class W>
void WaveSpawnerCore<Self, W>::beginLevel() {
    StartCoroutine(gameStat());
    StartCoroutine(timer());
    StartCoroutine(timeBeforestar());
    spawnghosts();
}

// The ghosts are instantiated directly rather than through spawnAnt, so they don't add to
// enemiesAlive. Without a default point none appear.
template <class Self, class W>
void WaveSpawnerCore<Self, W>::spawnghosts() {
    if (GameObject* point = DefaultSpawnPoint.get())
        Object::Instantiate(ghostAnts, point->transform().position(), point->transform().rotation());
}

template <class Self, class W>
Routine WaveSpawnerCore<Self, W>::timeBeforestar() {
    countDownToStart = true;
    co_await wait(countDownBeforeStart);
    StartCoroutine(startSpawning());
    // Switches timer() from the start countdown to the countdown between waves.
    gameStarted = true;
}

// ---- HUD ----

template <class Self, class W>
void WaveSpawnerCore<Self, W>::showLiveCount() {
    hud::setText(enemyC, std::to_string(enemiesAlive));
}

template <class Self, class W>
Routine WaveSpawnerCore<Self, W>::gameStat() {
    for (;;) {
        // Refreshed once more when the level ends, so the last ant's death shows.
        showLiveCount();
        // Tested after the text is written, so the final count is on screen before the spawner
        // disables itself.
        if (levelRelay::gameEnded) {
            setEnabled(false);
            co_return;
        }
        co_await wait(levelRelay::theAllChecker);
    }
}

// Keeps its own two counters, a before the start and b between waves, and takes one off per tick;
// it only displays time and does not trigger waves.
template <class Self, class W>
Routine WaveSpawnerCore<Self, W>::timer() {
    float a = countDownBeforeStart;
    float b = timeBetweenWaves;
    for (;;) {
        if (!gameStarted) {
            hud::setText(time_text_ui, "Time before next attack");
            hud::setText(countdownCounter_ui, shortFloat(a));
            // lastWaveStarted_ is needed because waveIndex reaches maxWave only once the last wave
            // has finished spawning; the flag ends the countdown as soon as that wave begins.
            a -= 1;
        } else if (waveIndex == maxWave || lastWaveStarted_) {
            hud::setText(time_text_ui, Self::noMoreWavesText);
            hud::setText(countdownCounter_ui, "0");
            co_return;
        } else {
            // Restarts the count on reaching zero: with timeBetweenWaves 3 the text runs 3, 2, 1,
            // 3, so zero is not shown between waves.
            if (b <= 0) b = timeBetweenWaves;
            hud::setText(countdownCounter_ui, shortFloat(b));
            b -= 1;
        }
        co_await wait(1);
    }
}

// ---- the wave loop ----

template <class Self, class W>
Routine WaveSpawnerCore<Self, W>::startSpawning() {
    for (;;) {
        if (levelRelay::gameEnded) co_return;
        // Guards the waveParam[waveIndex] reads further down. Once the waves run out the loop
        // keeps ticking without spawning, until the game ends.
        if (waveIndex < maxWave) {
            GameSound::play(GameSound::waveStart);
            // True from the start of the last wave: with maxWave 3 it is set when waveIndex is 2.
            lastWaveStarted_ = waveIndex + 1 == maxWave;
            // Set at the start of the wave, not at its end, so upcomingWave() already names the
            // following wave while this one is spawning. When wave 0 starts it becomes 1; when the
            // last of 3 starts it becomes 3, which equals maxWave and hides the preview.
            wavesStarted_ = waveIndex + 1;
            self().beforeWave();
            singleOrAddSpawns();
            hud::setText(waveIndic_ui, std::to_string(waveIndex + 1));
        }
        co_await wait(timeBetweenWaves);
    }
}

template <class Self, class W>
void WaveSpawnerCore<Self, W>::singleOrAddSpawns() {
    if (waveParam[waveIndex].additionalSpawns)
        additionalWaveChecker();
    else
        singleWaveChecker();
}

template <class Self, class W>
void WaveSpawnerCore<Self, W>::singleWaveChecker() {
    if (!multipleSpawnPoints)
        StartCoroutine(singleNormalSpawn());
    else if (!RandomSpawnPoints)
        StartCoroutine(singleMultiSpawn());
    else
        StartCoroutine(singleRandomSpawn());
}

// The choice between normal and multi rules made here is repeated in addsRulesOf and checkAdds;
// changing it in one place only would make the preview or the data check disagree with what is
// spawned.
template <class Self, class W>
void WaveSpawnerCore<Self, W>::additionalWaveChecker() {
    if (!multipleSpawnPoints)
        StartCoroutine(addsNormalSpawn());
    else if (!RandomSpawnPoints)
        StartCoroutine(addsMultiSpawn());
    else
        StartCoroutine(addsrandomSpawn());
}

// ---- the six wave routines ----

template <class Self, class W>
Routine WaveSpawnerCore<Self, W>::singleNormalSpawn() {
    return spawnWave(MainPoint::defaultPoint, AddsRules::none);
}

template <class Self, class W>
Routine WaveSpawnerCore<Self, W>::singleMultiSpawn() {
    return spawnWave(MainPoint::entryPoint, AddsRules::none);
}

template <class Self, class W>
Routine WaveSpawnerCore<Self, W>::singleRandomSpawn() {
    return spawnWave(MainPoint::randomPoint, AddsRules::none);
}

template <class Self, class W>
Routine WaveSpawnerCore<Self, W>::addsNormalSpawn() {
    return spawnWave(MainPoint::defaultPoint, AddsRules::normal);
}

template <class Self, class W>
Routine WaveSpawnerCore<Self, W>::addsMultiSpawn() {
    return spawnWave(MainPoint::entryPoint, AddsRules::multi);
}

template <class Self, class W>
Routine WaveSpawnerCore<Self, W>::addsrandomSpawn() {
    return spawnWave(MainPoint::randomPoint, AddsRules::multi);
}

// A wave routine spawns the wave that was current when it started, even if a
// later tick moves waveIndex on while it is still spawning.
template <class Self, class W>
Routine WaveSpawnerCore<Self, W>::spawnWave(MainPoint where, AddsRules rules) {
    const W& w = waveParam[waveIndex];
    const MainGroup main = drawMainGroup(w);
    // Drawn once for the whole main group, so under randomPoint all its ants come from the same
    // point.
    const Ref<GameObject> point = mainPointOf(w, where);
    for (int i = 0; i < main.count; ++i) {
        spawnAnt(w.enemyTemplate, main.e, point);
        // The wait also follows the last ant, so the additional groups begin one main interval
        // after it.
        co_await wait(main.rate);
    }
    const AddsPlan plan = planAdds(w, rules);
    if (plan.placement != AddsPlacement::none)
        for (int g = 0; g < static_cast<int>(w.additionalEnemiesTemplate.size()); ++g)
            co_await spawnGroup(w, g, plan, main.rate);
    // Moves on only after the main and additional groups are done. The final-wave hook therefore
    // marks the end of spawning and doesn't wait for the ants to die.
    ++waveIndex;
    if (waveIndex >= maxWave) self().afterFinalWave();
}

template <class Self, class W>
Routine WaveSpawnerCore<Self, W>::spawnGroup(const W& w, int g, AddsPlan plan, float rate) {
    // With amountOfSpawns 5 and a shortfall of 1, four ants are sent. A missing entry counts as 0,
    // and a result of zero or less skips the loop.
    const int ants = elementOr(w.amountOfSpawns, g, 0) - plan.shortfall;
    float gap = elementOr(w.addsRate, g, 0.0f);
    Ref<GameObject> point;
    switch (plan.placement) {
        case AddsPlacement::defaultPoint: point = DefaultSpawnPoint; break;
        // A missing entry becomes -1, which multiPoint turns into an empty reference, and spawnAnt
        // then spawns nothing.
        case AddsPlacement::fixedPoints: point = multiPoint(elementOr(w.addSpawnPointEntry, g, -1)); break;
        // Random placements use the main group's interval instead of addsRate, which is why
        // checkAdds doesn't ask for addsRate in these modes.
        case AddsPlacement::randomPerGroup: point = randomPoint(); gap = rate; break;
        case AddsPlacement::randomPerAnt: gap = rate; break;
        case AddsPlacement::none: co_return;
    }
    for (int i = 0; i < ants; ++i) {
        // Drawn again for each ant; in the other modes the point chosen before the loop serves the
        // whole group.
        if (plan.placement == AddsPlacement::randomPerAnt) point = randomPoint();
        spawnAnt(w.additionalEnemiesTemplate, g, point);
        co_await wait(gap);
    }
}

template <class Self, class W>
typename WaveSpawnerCore<Self, W>::MainGroup WaveSpawnerCore<Self, W>::drawMainGroup(const W& w) const {
    // A fixed wave takes its minimum count, minimum rate and first template; the maximum fields
    // are not read.
    if (!w.enemiesAreRandomlySelected) return {w.enemyCountMin, w.enemySRateMin, 0};
    MainGroup g;
    g.count = Random::Range(w.enemyCountMin, w.enemyCountMax);
    g.rate = Random::Range(w.enemySRateMin, w.enemySRateMax);
    g.e = Random::Range(0, static_cast<int>(w.enemyTemplate.size()));
    return g;
}

template <class Self, class W>
Ref<GameObject> WaveSpawnerCore<Self, W>::mainPointOf(const W& w, MainPoint where) const {
    switch (where) {
        case MainPoint::entryPoint: return multiPoint(w.spawnPointEntry);
        case MainPoint::randomPoint: return randomPoint();
        case MainPoint::defaultPoint: break;
    }
    return DefaultSpawnPoint;
}

template <class Self, class W>
Ref<GameObject> WaveSpawnerCore<Self, W>::multiPoint(int index) const {
    return elementOr(MultiSpawnPoints, index, Ref<GameObject>());
}

// With no points in the list, multiPoint rejects whatever index was drawn and returns an empty
// reference.
template <class Self, class W>
Ref<GameObject> WaveSpawnerCore<Self, W>::randomPoint() const {
    return multiPoint(Random::Range(0, static_cast<int>(MultiSpawnPoints.size())));
}

// The rules the wave checkers choose for a wave's additional groups.
template <class Self, class W>
typename WaveSpawnerCore<Self, W>::AddsRules WaveSpawnerCore<Self, W>::addsRulesOf(const W& w) const {
    if (!w.additionalSpawns) return AddsRules::none;
    return multipleSpawnPoints ? AddsRules::multi : AddsRules::normal;
}

// Works out what spawnWave would send without drawing random numbers or touching state, so the
// preview may call it for any wave at any time. Random waves give a span rather than one count.
template <class Self, class W>
std::vector<typename WaveSpawnerCore<Self, W>::LineupGroup> WaveSpawnerCore<Self, W>::lineupOf(int wave) const {
    std::vector<LineupGroup> groups;
    if (wave < 0 || wave >= static_cast<int>(waveParam.size())) return groups;
    const W& w = waveParam[static_cast<std::size_t>(wave)];
    if (!w.enemiesAreRandomlySelected) {
        if (!w.enemyTemplate.empty()) groups.push_back({w.enemyTemplate.front(), w.enemyCountMin, w.enemyCountMin});
    } else {
        // Random::Range(min, max) draws the count below max; one template is picked for the group.
        const int most = std::max(w.enemyCountMin, w.enemyCountMax - 1);
        // Each template has a least count of 0, since another one may be picked for the whole
        // group.
        for (const Template& ant : w.enemyTemplate) groups.push_back({ant, 0, most});
    }
    const AddsPlan plan = planAdds(w, addsRulesOf(w));
    if (plan.placement == AddsPlacement::none) return groups;
    for (std::size_t g = 0; g < w.additionalEnemiesTemplate.size(); ++g) {
        // Clamped so that a shortfall larger than the configured amount shows as 0 rather than a
        // negative count, matching the spawn loop, which then runs no times.
        const int ants = std::max(0, elementOr(w.amountOfSpawns, static_cast<int>(g), 0) - plan.shortfall);
        groups.push_back({w.additionalEnemiesTemplate[g], ants, ants});
    }
    return groups;
}

// Turns the wave's flags into one placement. Under the normal rules only addsUseMultiSpawnPoint
// matters, and only the default point there carries a shortfall. Under the multi rules the random
// flags count only when addsUseMultiSpawnPoint is also set, and flockisRandom wins over
// indivIsRandom. Random points with neither flag give the empty plan, so the additional groups are
// not sent.
template <class Self, class W>
typename WaveSpawnerCore<Self, W>::AddsPlan WaveSpawnerCore<Self, W>::planAdds(const W& w, AddsRules rules) const {
    switch (rules) {
        case AddsRules::none: return {};
        case AddsRules::normal:
            if (w.addsUseMultiSpawnPoint) return {AddsPlacement::fixedPoints, 0};
            return {AddsPlacement::defaultPoint, Self::defaultPointShortfall};
        case AddsRules::multi: break;
    }
    if (!w.addsUseMultiSpawnPoint) return {AddsPlacement::defaultPoint, 0};
    if (!w.addsUseRandomSpawnPoints) return {AddsPlacement::fixedPoints, 0};
    if (w.flockisRandom) return {AddsPlacement::randomPerGroup, 0};
    if (w.indivIsRandom) return {AddsPlacement::randomPerAnt, 0};
    return {};
}

// Level data checked at load reports these; at run time an ant whose template
// or point is missing is simply not spawned (and not counted).
template <class Self, class W>
void WaveSpawnerCore<Self, W>::spawnAnt(const std::vector<Template>& templates, int index,
                                        const Ref<GameObject>& point) {
    GameObject* at = point.get();
    const Template tmpl = elementOr(templates, index, Template());
    if (!at || !tmpl) return;
    Object::Instantiate(tmpl, at->transform().position(), at->transform().rotation());
    // Counted only after an ant is really created; antLeft() takes it off again, so an ant skipped
    // above must not reach this line.
    ++enemiesAlive;
}

// ---- level data ----

template <class Self, class W>
std::vector<FieldProblem> WaveSpawnerCore<Self, W>::dataErrors() const {
    WaveDataCheck check(MultiSpawnPoints.size());
    check.notNegative("timeBetweenWaves", timeBetweenWaves);
    for (std::size_t i = 0; i < waveParam.size(); ++i)
        checkWave(check, "waveParam[" + std::to_string(i) + "].", waveParam[i]);
    return check.errors;
}

// Only what the wave's routine will read is required.
template <class Self, class W>
void WaveSpawnerCore<Self, W>::checkWave(WaveDataCheck& check, const std::string& wave, const W& w) const {
    check.templates(wave + "enemyTemplate", w.enemyTemplate.size());
    check.notNegative(wave + "enemyCountMin", float(w.enemyCountMin));
    // A fixed wave uses the minimum alone; only a drawn count needs a range.
    if (w.enemiesAreRandomlySelected) check.range(wave + "enemyCountMax", w.enemyCountMin, w.enemyCountMax);
    // Random waves need only a non-empty point list, while entry-point waves need a valid index;
    // with a single spawn point spawnPointEntry is not read and so not checked.
    if (multipleSpawnPoints && RandomSpawnPoints) check.randomPoints(wave + "spawnPointEntry");
    if (multipleSpawnPoints && !RandomSpawnPoints) check.point(wave + "spawnPointEntry", w.spawnPointEntry);
    if (w.additionalSpawns) checkAdds(check, wave, w);
}

template <class Self, class W>
void WaveSpawnerCore<Self, W>::checkAdds(WaveDataCheck& check, const std::string& wave, const W& w) const {
    const AddsPlacement placement = planAdds(w, multipleSpawnPoints ? AddsRules::multi : AddsRules::normal).placement;
    // Without a placement the groups are never spawned, so their arrays may have any length.
    if (placement == AddsPlacement::none) return;
    const std::size_t groups = w.additionalEnemiesTemplate.size();
    check.length(wave + "amountOfSpawns", w.amountOfSpawns.size(), groups);
    if (placement == AddsPlacement::randomPerGroup || placement == AddsPlacement::randomPerAnt) {
        check.randomPoints(wave + "addsUseRandomSpawnPoints");
        return;
    }
    check.length(wave + "addsRate", w.addsRate.size(), groups);
    if (placement != AddsPlacement::fixedPoints) return;
    check.length(wave + "addSpawnPointEntry", w.addSpawnPointEntry.size(), groups);
    // Stops at the shorter of the two lists. With 2 entries for 3 groups, entries 0 and 1 are
    // checked here and the missing third is left to the length check; entries beyond the groups
    // are ignored.
    for (std::size_t g = 0; g < w.addSpawnPointEntry.size() && g < groups; ++g)
        check.point(wave + "addSpawnPointEntry[" + std::to_string(g) + "]", w.addSpawnPointEntry[g]);
}

// The member definitions live in this source file, so the templates must be instantiated here for
// other files to link; another spawner type needs its own line.
template class WaveSpawnerCore<waveSpawner, Wave>;
template class WaveSpawnerCore<waveSpawner1, Wave1>;

}  // namespace tw
