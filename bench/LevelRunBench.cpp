// A headless full-level run: the shipped demo level (assets/scenes/
// level_demo.json) with the game's own templates, in frames of 1/60 s like
// `tartwall --headless`, from its first frame until the level has ended (or
// `gameSecondsCap` of game time). The time is the wall time of the run, the
// scene load left out; the counter game_s_per_s is game seconds simulated
// per wall-clock second; errors counts the errors the level logged (none
// expected). The save files the level writes at its end go to a scratch
// directory without the disk flushes (see UnsyncedFiles.h).

#include "support/ProcessMemory.h"
#include "support/UnsyncedFiles.h"

#include "app/BehaviourTypes.h"
#include "core/Ssystem.h"
#include "core/player_stats.h"
#include "enemies/WayPoints.h"
#include "level/Gmanager.h"
#include "platform/BehaviourRegistry.h"
#include "platform/Engine.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/SceneFile.h"
#include "platform/TemplateLibrary.h"
#include "platform/Time.h"
#include "towers/buildManager.h"
#include "waves/waveSpawner.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr float frameSeconds = 1.0f / 60.0f;
constexpr double gameSecondsCap = 600;

void resetGameState() {
    tw::player_stats::resetToDefaults();
    tw::Gmanager::resetToDefaults();
    tw::waveSpawner::resetToDefaults();
    tw::buildManager::resetToDefaults();
    tw::WayPoints::resetToDefaults();
}

// The save files the level writes at its end go to a directory of their own.
class ScratchData {
public:
    ScratchData() : directory_(fs::temp_directory_path() / ("tartwall-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(directory_);
        preferences_ = std::make_unique<tw::Preferences>(files_, directory_.string());
        tw::Ssystem::attach(files_, *preferences_, directory_.string());
    }
    ~ScratchData() { fs::remove_all(directory_); }

private:
    tw::bench::UnsyncedFiles files_;
    fs::path directory_;
    std::unique_ptr<tw::Preferences> preferences_;
};

void LevelRun(benchmark::State& state) {
    ScratchData data;
    tw::bench::ProcessMemory::restartPeak();
    tw::Log::clear();
    double gameSeconds = 0, wallSeconds = 0;
    std::uint64_t frames = 0;
    for (auto _ : state) {
        resetGameState();
        tw::Engine engine;
        tw::Random::InitState(7);
        tw::BehaviourRegistry registry;
        tw::registerAllTypes(registry);
        tw::TemplateLibrary templates(registry, TARTWALL_ASSET_DIR "/templates");
        tw::SceneFile::read(TARTWALL_ASSET_DIR "/scenes/level_demo.json", registry, templates).instantiate();
        const Clock::time_point begin = Clock::now();
        while (!tw::Gmanager::gameEnded && tw::Time::time() < gameSecondsCap) engine.frame(frameSeconds);
        const double wall = std::chrono::duration<double>(Clock::now() - begin).count();
        state.SetIterationTime(wall);
        wallSeconds += wall;
        gameSeconds += tw::Time::time();
        frames += engine.frameCount();
    }
    resetGameState();
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["game_s_per_s"] = gameSeconds / wallSeconds;
    state.counters["errors"] = static_cast<double>(std::count_if(
        tw::Log::lines().begin(), tw::Log::lines().end(), [](const tw::LogLine& l) { return l.level == tw::LogLevel::Error; }));
    state.counters["peak_MB"] = static_cast<double>(tw::bench::ProcessMemory::peakResidentBytes()) / (1 << 20);
}
BENCHMARK(LevelRun)->Name("LevelRun/level_demo")->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
