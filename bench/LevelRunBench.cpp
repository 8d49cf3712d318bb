// Headless full-level runs of shipped levels (assets/scenes/, loaded through
// the build list like `tartwall --headless --autoplay --scene NAME`): the
// autoplayer builds, upgrades and taps as a player would, in frames of
// 1/60 s, from the first frame until the level is won or lost (or
// `gameSecondsCap` of game time).
//
//   LevelRun/<scene>     one level (every level of the build list); the time
//                        is the wall time of the run, the scene load left out
//   LevelRun/all         every level of the build list, one after the other;
//                        its label names the slowest level
//
// Counters: game_s_per_s (game seconds simulated per wall-clock second),
// slowest_game_s_per_s (for all levels the slowest level's, for one level its
// slowest run) and the same without the autoplayer,
// autoplayer_share (the part of the wall time the autoplayer spent reading
// the screen and deciding), game_s_per_s_without_autoplayer (the rate of the
// game itself), game_s, frames, won (levels won), errors (errors logged, none
// expected) and peak_MB. The save files a level writes when it ends go to a
// scratch directory without the disk flushes (see UnsyncedFiles.h).

#include "support/ProcessMemory.h"
#include "support/UnsyncedFiles.h"

#include "app/Autoplayer.h"
#include "game/BehaviourTypes.h"
#include "game/GameStatics.h"
#include "core/Ssystem.h"
#include "level/Gmanager.h"
#include "platform/system/Application.h"
#include "platform/object/BehaviourRegistry.h"
#include "platform/scene/BuildList.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/system/Log.h"
#include "platform/system/Preferences.h"
#include "platform/time/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr float frameSeconds = 1.0f / 60.0f;
constexpr double gameSecondsCap = 1800;
constexpr unsigned seed = 3;

struct Outcome {
    std::string scene;
    double gameSeconds = 0, wallSeconds = 0, autoplayerSeconds = 0;
    std::uint64_t frames = 0;
    bool won = false;
};

// The autoplayer's Update is timed by two behaviours whose types get the ids
// just before and just after its own (per-type lists run in type id order).
// The ids are taken before main(), before anything else names the autoplayer.
double autoplayerStart = 0, autoplayerSeconds = 0;

double wallNow() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }

class BeforeAutoplayer : public tw::Behaviour {
public:
    void Update() { autoplayerStart = wallNow(); }
};

class AfterAutoplayer : public tw::Behaviour {
public:
    void Update() { autoplayerSeconds += wallNow() - autoplayerStart; }
};

const bool bracketed = [] {
    const std::uint32_t before = tw::behaviourTypeOf<BeforeAutoplayer>().id();
    return tw::behaviourTypeOf<tw::Autoplayer>().id() == before + 1 &&
           tw::behaviourTypeOf<AfterAutoplayer>().id() == before + 2;
}();

void bracketAutoplayer() {
    if (!bracketed) return;
    tw::GameObject* clock = tw::GameObject::Create("AutoplayerClock");
    tw::SceneManager::DontDestroyOnLoad(clock);
    clock->AddComponent<BeforeAutoplayer>();
    clock->AddComponent<AfterAutoplayer>();
}

// A data directory of its own for the whole program, removed at its end.
class ScratchData {
public:
    ScratchData() : directory_(fs::temp_directory_path() / ("tartwall-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(directory_);
    }
    ~ScratchData() { fs::remove_all(directory_); }
    const fs::path& directory() const { return directory_; }
    tw::FileSystem& files() { return files_; }

private:
    tw::bench::UnsyncedFiles files_;
    fs::path directory_;
};

ScratchData& scratch() {
    static ScratchData data;
    return data;
}

// One program run, as at a program start: statics at their defaults, a fresh
// save directory, the level loaded and the autoplayer started.
Outcome playLevel(const std::string& scene) {
    tw::GameStatics::resetAll();
    const fs::path data = scratch().directory() / scene;
    fs::remove_all(data);
    fs::create_directories(data);
    Outcome outcome;
    outcome.scene = scene;
    {
        tw::Preferences preferences(scratch().files(), data.string());
        tw::Engine engine;
        tw::Application::setPersistentDataPath(data);
        tw::Ssystem::attach(scratch().files(), preferences, data.string());
        tw::Random::InitState(seed);
        tw::BehaviourRegistry registry;
        tw::registerAllTypes(registry);
        tw::SceneManager scenes(registry, TARTWALL_ASSET_DIR);
        scenes.load(scene);
        tw::Autoplayer::start();
        bracketAutoplayer();
        autoplayerSeconds = 0;
        const Clock::time_point begin = Clock::now();
        while (!(tw::Gmanager::GMInstance && tw::Gmanager::gameEnded) && tw::Time::time() < gameSecondsCap)
            engine.frame(frameSeconds);
        outcome.wallSeconds = std::chrono::duration<double>(Clock::now() - begin).count();
        outcome.gameSeconds = tw::Time::time();
        outcome.autoplayerSeconds = autoplayerSeconds;
        outcome.frames = engine.frameCount();
        outcome.won = tw::Gmanager::GMInstance && tw::Gmanager::GMInstance->gameWon;
    }
    return outcome;
}

double loggedErrors() {
    return static_cast<double>(std::count_if(tw::Log::lines().begin(), tw::Log::lines().end(),
                                             [](const tw::LogLine& l) { return l.level == tw::LogLevel::Error; }));
}

void report(benchmark::State& state, const std::vector<Outcome>& runs) {
    double game = 0, wall = 0, autoplayer = 0, frames = 0, won = 0;
    double slowest = std::numeric_limits<double>::infinity(), slowestAlone = slowest;
    std::string slowestScene;
    for (const Outcome& o : runs) {
        game += o.gameSeconds;
        wall += o.wallSeconds;
        autoplayer += o.autoplayerSeconds;
        frames += static_cast<double>(o.frames);
        won += o.won ? 1 : 0;
        if (o.gameSeconds / o.wallSeconds < slowest) {
            slowest = o.gameSeconds / o.wallSeconds;
            slowestScene = o.scene;
        }
        slowestAlone = std::min(slowestAlone, o.gameSeconds / (o.wallSeconds - o.autoplayerSeconds));
    }
    const auto perIteration = static_cast<double>(state.iterations());
    state.counters["game_s_per_s"] = game / wall;
    if (bracketed) {
        state.counters["autoplayer_share"] = autoplayer / wall;
        state.counters["game_s_per_s_without_autoplayer"] = game / (wall - autoplayer);
    }
    state.counters["game_s"] = game / perIteration;
    state.counters["frames"] = frames / perIteration;
    state.counters["won"] = won / perIteration;
    state.counters["errors"] = loggedErrors();
    state.counters["peak_MB"] = static_cast<double>(tw::bench::ProcessMemory::peakResidentBytes()) / (1 << 20);
    // Every row has the same counters (the CSV format wants one header for
    // all): for one level "slowest" is its slowest run.
    state.counters["slowest_game_s_per_s"] = slowest;
    if (bracketed) state.counters["slowest_game_s_per_s_without_autoplayer"] = slowestAlone;
    if (runs.size() > static_cast<std::size_t>(state.iterations())) state.SetLabel("slowest " + slowestScene);
}

void LevelRun(benchmark::State& state, const std::string& scene) {
    tw::bench::ProcessMemory::restartPeak();
    tw::Log::clear();
    std::vector<Outcome> runs;
    for (auto _ : state) {
        runs.push_back(playLevel(scene));
        state.SetIterationTime(runs.back().wallSeconds);
    }
    report(state, runs);
}

// The levels of the build list: every scene but the main menu (index 0).
std::vector<std::string> levels() {
    std::vector<std::string> scenes = tw::BuildList::load(TARTWALL_ASSET_DIR "/build.json").scenes();
    scenes.erase(scenes.begin());
    return scenes;
}

void AllLevels(benchmark::State& state) {
    tw::bench::ProcessMemory::restartPeak();
    tw::Log::clear();
    const std::vector<std::string> scenes = levels();
    std::vector<Outcome> runs;
    for (auto _ : state) {
        double wall = 0;
        for (const std::string& scene : scenes) {
            runs.push_back(playLevel(scene));
            wall += runs.back().wallSeconds;
        }
        state.SetIterationTime(wall);
    }
    report(state, runs);
}

const bool registered = [] {
    for (const std::string& scene : levels())
        benchmark::RegisterBenchmark(("LevelRun/" + scene).c_str(), LevelRun, scene)
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LevelRun/all", AllLevels)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
