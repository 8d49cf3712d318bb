/*
 * Turns the parsed options into one run of the game and an exit code. run() settles the replay and
 * data directory first, then attaches preferences, the save system, the probe and the account
 * services, and only then loads a scene and steps frames, either headless or through the SDL
 * window. The steps share options_ and dataDir_, which the early ones may fill in and the later
 * ones read, so their order matters. Recorder, replay and campaign are optional extras hooked into
 * the same frame loops. The outcome leaves as a one-line report with a hash of the engine state,
 * which a replay compares with its recording.
 */
#include "app/App.h"

#include "app/AssetDirectory.h"
#include "ally/multiPlayerManager_a.h"
#include "app/Autoplayer.h"
#include "app/CampaignPlayer.h"
#include "game/BehaviourTypes.h"
#include "app/DataDirectory.h"
#include "app/OnlineServices.h"
#include "art/GameArt.h"
#include "core/Ssystem.h"
#include "core/Updater.h"
#include "core/player_stats.h"
#include "level/Gmanager.h"
#include "menus/SettingsStore.h"
#include "platform/system/Application.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/system/FileSystem.h"
#include "platform/system/Log.h"
#include "platform/system/Notice.h"
#include "platform/time/Random.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/UiLayout.h"
#include "platform/sdl/WindowedRun.h"
#include "services/account/AccountServices.h"
#include "services/probe/Connectivity.h"
#include "services/probe/CurlProbe.h"
#include "services/probe/ScriptedProbe.h"
#include "waves/waveSpawner.h"

#include <cmath>
#include <cstdlib>
#include <random>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <system_error>

namespace tw {

int App::run(std::ostream& out, std::ostream& err) {
    // The replay comes before the data directory because reading it changes options_, including
    // the directory that prepareDataDirectory then chooses.
    if (options_.replay && !prepareReplay(err)) return 1;
    if (!prepareDataDirectory(err)) return 1;
    std::string error;
    // The recorded files must be in place before preferences, settings and the save are read
    // further down, or the replay would start from another state.
    if (replay_ && !replay_->writeStartFiles(dataDir_, error)) {
        err << "tartwall: " << error << '\n';
        return 1;
    }
    // Taken before this run's settings and save code can touch the directory, so the recording
    // holds the state the run began with.
    const nlohmann::json startFiles = options_.record ? RunRecorder::startFiles(dataDir_) : nlohmann::json();
    const AssetLookup assets = AssetDirectory::find(options_.assetsDir, TARTWALL_ASSET_DIR);
    if (assets.directory.empty()) {
        err << assets.error << '\n';
        return assets.badArgument ? CommandLine::badArgument : 1;
    }

    Engine engine;
    Application::setPersistentDataPath(dataDir_);
    Preferences preferences(FileSystem::posix(), dataDir_.string());
    Ssystem::attach(FileSystem::posix(), preferences, dataDir_.string());
    // The player's volumes, mute and quality hold from the first frame on.
    SettingsStore::applyAtProgramStart();
    // Must stay ahead of Random::InitState below: when no seed was given, startRecording picks one
    // and stores it in options_.seed.
    if (options_.record && !startRecording(startFiles, err)) return 1;
    // A headless run has no screen to show a notice on (a failed save, even the first run's).
    struct ListenerScope {
        // The listener captures err by reference, so it is removed on every way out of run(),
        // early returns included.
        ~ListenerScope() { Notice::setListener(nullptr); }
    } listenerScope;
    if (options_.headless)
        Notice::setListener([&err](const std::string& text) { err << "tartwall: " << text << std::endl; });
    if (options_.seed) Random::InitState(*options_.seed);
    OnlineServices::install(options_, dataDir_);
    chooseProbe();
    const std::unique_ptr<AccountServices> accounts = chooseAccountServices(preferences);
    AccountServices::attach(accounts.get());
    struct Detach {
        // Declared after accounts and therefore destroyed before it, so the attached pointer is
        // cleared while the services still exist.
        ~Detach() { AccountServices::attach(nullptr); }
    } detach;
    BehaviourRegistry registry;
    registerAllTypes(registry);
    try {
        SceneManager scenes(registry, assets.directory);
        // The save is restored once, before the first scene: a run started in
        // a level must not save a new player's state over the progress.
        Updater::loadAtProgramStart();
        // Kept as a function because the two modes start at different moments: headless calls it
        // at once, while the window receives it as its onStart callback.
        const auto start = [&] {
            scenes.load(options_.scene);
            if (options_.autoplay || options_.campaign) Autoplayer::start();
            if (options_.campaign) campaign_ = &CampaignPlayer::start(registry);
        };
        if (recorder_) recorder_->listen(engine.input());
        // Only the recorded input may reach the game; a stray key or mouse move would make the
        // state drift from the recording.
        if (replay_) engine.input().setLiveInputIgnored(true);
        // The comma operator runs start() first and takes the exit code from runHeadless.
        int code = options_.headless ? (start(), runHeadless(out, err))
                                     : runWindowed(preferences, assets.directory, start, err);
        // Runs while scenes is still alive, so the hash describes the state the last frame left.
        if (recorder_) recorder_->finish(engine.frameCount(), stateHashText());
        // runHeadless prints its own report, so only a windowed replay needs one here.
        if (replay_ && !options_.headless && code == 0) out << finalReport().line() << std::endl;
        // A mismatch turns success into 1 but does not replace the code of a run that had already
        // failed.
        if (replay_ && code == 0 && !replayMatched(err)) code = 1;
        return code;
    } catch (const SceneError& e) {
        err << "tartwall: " << e.what() << '\n';
        return 1;
    }
}

// A window uses the real network; a headless run (tests, CI, the autoplayer)
// answers "online" unless --probe says otherwise.
void App::chooseProbe() const {
    const std::string mode = options_.probe.value_or(options_.headless ? "online" : "real");
    if (mode == "real") Connectivity::use(std::make_unique<CurlProbe>());
    else Connectivity::use(std::make_unique<ScriptedProbe>(*ScriptedProbe::parse(mode)));
}

bool App::prepareReplay(std::ostream& err) {
    replay_.emplace();
    std::string error;
    if (!replay_->read(*options_.replay, error)) {
        err << "tartwall: " << error << '\n';
        return false;
    }
    replay_->applyTo(options_);
    // Checked after applyTo, so it sees the final options. Without a given directory the replay
    // gets one of its own, and its start files do not overwrite the player's save. replayData_ is
    // a member, so the directory object outlives this function.
    if (options_.dataDir) return true;
    replayData_.emplace();
    if (replayData_->path().empty()) {
        err << "tartwall: cannot create a data directory for the replay\n";
        return false;
    }
    options_.dataDir = replayData_->path().string();
    return true;
}

bool App::replayMatched(std::ostream& err) const {
    const std::string reached = stateHashText();
    // A recording without an end hash has nothing to compare and counts as matched.
    if (replay_->endHash().empty() || replay_->endHash() == reached) return true;
    err << "tartwall: the replay ended at state hash " << reached << ", the recorded run at " << replay_->endHash()
        << '\n';
    return false;
}

bool App::startRecording(const nlohmann::json& startFiles, std::ostream& err) {
    if (!options_.seed) options_.seed = std::random_device{}();  // a replay needs the run's seed
    recorder_.emplace();
    std::string error;
    if (recorder_->open(*options_.record, options_, *options_.seed, startFiles, error)) return true;
    err << "tartwall: " << error << '\n';
    return false;
}

// The account server of --server (remembered), else the one remembered,
// else the built-in store on --cloud-db or cloud.sqlite in the data directory.
std::unique_ptr<AccountServices> App::chooseAccountServices(Preferences& preferences) const {
    // The preference is updated first and then read back, so one lookup serves all cases. A server
    // given once is used again by later runs without the option, until "embedded" deletes the key.
    if (options_.server == "embedded") preferences.deleteKey(serverKey);
    else if (options_.server) preferences.setString(serverKey, *options_.server);
    const std::string server = preferences.getString(serverKey);
    const std::string data = dataDir_.string();
    if (!server.empty()) return AccountServices::remote(server, data);
    return AccountServices::embedded(options_.cloudDb.value_or(data + "/" + AccountServices::embeddedFileName), data);
}

bool App::prepareDataDirectory(std::ostream& err) {
    dataDir_ = DataDirectory::choose(options_.dataDir);
    if (dataDir_.empty()) {
        err << "tartwall: no data directory: set HOME or XDG_DATA_HOME, or give --data-dir DIR\n";
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    if (ec || !std::filesystem::is_directory(dataDir_)) {
        err << "tartwall: cannot use data directory " << dataDir_.string() << ": "
            << (ec ? ec.message() : "not a directory") << '\n';
        return false;
    }
    // One log per run; the previous run's log is kept beside it.
    const auto log = dataDir_ / "tartwall.log";
    // Must precede Log::setFile, or the new log would be the one moved away. The error code is
    // ignored on purpose of the first run, which has no log to rename.
    std::filesystem::rename(log, dataDir_ / "tartwall.log.1", ec);
    Log::setFile(log);
    return true;
}

std::int64_t App::frameLimit() const {
    if (options_.frames) return *options_.frames;
    // The small subtraction absorbs rounding in the division: a quotient of 120.0000001 gives 120
    // frames, not 121, while 120.5 still rounds up to 121. An explicit frame count wins over
    // seconds, and -1 means no limit.
    if (options_.seconds) return static_cast<std::int64_t>(std::ceil(*options_.seconds / headlessFrameSeconds - 1e-6));
    return -1;
}

int App::runHeadless(std::ostream& out, std::ostream& err) {
    const std::int64_t limit = frameLimit();
    Engine& engine = Engine::current();
    int framesSinceDecided = 0;
    // A replay runs the recorded frames, however early the level was decided.
    for (std::int64_t i = 0; (limit < 0 || i < limit) && !Application::isQuitRequested(); ++i) {
        // Input is prepared under the number of the frame about to run, so it has to happen before
        // engine.frame.
        if (replay_) replay_->prepare(engine.frameCount() + 1, engine.input());
        engine.frame(replay_ ? replay_->frameSeconds() : headlessFrameSeconds);
        // A campaign goes through several levels, so one decided level must not end the loop; only
        // the campaign itself, the frame limit or a quit request does.
        if (campaign_) {
            if (campaign_->finished()) break;
        } else if (!replay_ && levelDecided() && ++framesSinceDecided > framesAfterDecision) {
            break;
        }
    }
    if (campaign_) return finishCampaign(out, err);
    // The exit code is 0 for a lost level too; the outcome is in the report's "result" field.
    out << finalReport().line() << std::endl;
    return 0;
}

// The window's size and fullscreen mode are remembered in the preferences.
int App::runWindowed(Preferences& preferences, const std::filesystem::path& assets,
                     const std::function<void()>& start, std::ostream& err) {
    art::GameArt::registerStandard();
    sdl::WindowedRun run;
    run.onStart = start;
    run.assets = assets;
    // The window's own default is passed as the fallback, so it stays in force until a size has
    // been remembered.
    run.window.width = preferences.getInt(windowWidthKey, run.window.width);
    run.window.height = preferences.getInt(windowHeightKey, run.window.height);
    run.window.fullscreen = options_.fullscreen || preferences.getInt(fullscreenKey, 0) != 0;
    run.frames = frameLimit();
    if (options_.screenshot) run.screenshot = *options_.screenshot;
    // Returning here leaves onWindowChanged unset, which is what keeps a replay from writing the
    // window preferences.
    if (replay_) {
        playInWindow(run);
        return sdl::runWindowed(Engine::current(), run, err);
    }
    run.onWindowChanged = [&preferences](sdl::Vec2 size, bool fullscreen) {
        preferences.setInt(windowWidthKey, static_cast<int>(size.x));
        preferences.setInt(windowHeightKey, static_cast<int>(size.y));
        preferences.setInt(fullscreenKey, fullscreen ? 1 : 0);
    };
    return sdl::runWindowed(Engine::current(), run, err);
}

// A replay's window opens at the recorded screen size, runs the recorded
// frames and leaves the remembered window size alone.
void App::playInWindow(sdl::WindowedRun& run) {
    // Without a recorded screen size the window keeps the values runWindowed has already filled
    // in.
    if (const auto screen = replay_->firstScreen()) {
        run.window.width = screen->first;
        run.window.height = screen->second;
        run.window.fullscreen = false;
    }
    // Returns the recorded frame length, so game time advances as in the recorded run and not by
    // the real clock.
    run.replayFrame = [this] {
        Engine& engine = Engine::current();
        replay_->prepare(engine.frameCount() + 1, engine.input());
        return replay_->frameSeconds();
    };
}

// gameEnded is static and says nothing by itself, so it counts only while a level manager exists.
bool App::levelDecided() { return Gmanager::GMInstance && Gmanager::gameEnded; }

// In a level: how it ended (or that it still runs), the waves whose spawning
// has finished, and the lives and coins left.
void App::addLevelReport(RunReport& report) {
    const Gmanager* level = Gmanager::GMInstance.get();
    // Outside a level, such as in a menu, the report simply lacks these fields.
    if (!level) return;
    report.add("result", level->gameWon ? "won" : level->gameLost ? "lost" : "running");
    const waveSpawner* waves = level->waveS.get();
    report.add("waves", waves ? waves->waveIndex : 0);
    report.add("maxWaves", waves ? waves->maxWave : 0);
    report.add("lives", player_stats::lives);
    report.add("coins", player_stats::Money);
    if (level->lvlIsMultiPlayer_tovik) addAllyReport(report, *level);
}

// In the co-op level: the ally's tier, its credits, its towers standing and
// how many of them the player sold.
void App::addAllyReport(RunReport& report, const Gmanager& level) {
    // The cast gives null for a missing partner or one of another type, and the "ally" entry is
    // then left out.
    const auto* ally = dynamic_cast<const multiPlayerManager_a*>(level.tovik.get());
    if (!ally) return;
    // The tier's name is looked up by the enumerator's value, so enumNames must list the names in
    // the order of the enum: intermedeate is 1 and takes the second name.
    report.add("ally", nlohmann::ordered_json{{"tier", enumNames(ally->AI)[static_cast<std::size_t>(ally->AI)]},
                                              {"credits", ally->credits},
                                              {"towers", ally->towersStanding()},
                                              {"sales", ally->myTurretsSold}});
}

std::string App::stateHashText() {
    // Sixteen hex digits and the terminating zero. Padding keeps the width fixed, so hashes can be
    // compared as text: 255 becomes 00000000000000ff.
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Engine::current().stateHash()));
    return hash;
}

RunReport App::runFields() {
    RunReport report;
    report.add("scene", SceneManager::GetActiveScene().name);
    report.add("frames", Engine::current().frameCount());
    report.addSeconds("gameSeconds", Time::time());
    report.add("stateHash", stateHashText());
    return report;
}

RunReport App::finalReport() const {
    RunReport report = runFields();
    addLevelReport(report);
    report.add("texts", UiLayout::visibleTexts());
    return report;
}

// Exit code 0 when every level was won, 1 when the campaign stopped short
// (the line says why) or the owned table could not be written.
int App::finishCampaign(std::ostream& out, std::ostream& err) const {
    // Uses the common fields without the level report, since the tally covers the whole campaign.
    RunReport report = runFields();
    report.add("seed", *options_.seed);
    campaign_->tally().report(report, campaign_->levels(), campaign_->completed());
    if (!campaign_->completed())
        report.add("stoppedBecause", campaign_->stopped().empty() ? "the frame limit was reached" : campaign_->stopped());
    out << report.line() << std::endl;
    // The table is written for an unfinished campaign as well, after the report line is already
    // out.
    if (options_.campaignOwned) {
        std::ofstream file(*options_.campaignOwned);
        file << campaign_->tally().ownedTable().dump(1) << '\n';
        // Flushing forces buffered data out before the check. A file that could not be opened
        // fails here too, because the stream stays in its failed state.
        if (!file.flush()) {
            err << "tartwall: cannot write " << *options_.campaignOwned << '\n';
            return 1;
        }
    }
    return campaign_->completed() ? 0 : 1;
}

}  // namespace tw
