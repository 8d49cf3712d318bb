#pragma once
// The program around the engine: data and asset folders, the log, the
// engine, the behaviour-type table and the first scene, then the frame loop
// (headless here; the window backend drives its own).

#include "app/CommandLine.h"
#include "app/ReplayDataDirectory.h"
#include "app/RunRecorder.h"
#include "app/RunReplay.h"
#include "app/RunReport.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

namespace tw {

namespace sdl {
struct WindowedRun;
}

class AccountServices;
class CampaignPlayer;
class Gmanager;
class Preferences;

class App {
public:
    explicit App(Options options) : options_(std::move(options)) {}

    // Runs the program; returns the exit code (0 ok, 1 failure, 2 bad argument).
    int run(std::ostream& out, std::ostream& err);

    static constexpr float headlessFrameSeconds = 1.0f / 60.0f;
    static constexpr const char* mainMenuScene = "main_1";
    static constexpr const char* windowWidthKey = "windowWidth";
    static constexpr const char* windowHeightKey = "windowHeight";
    static constexpr const char* fullscreenKey = "fullscreen";
    // The preferences key remembering --server.
    static constexpr const char* serverKey = "accountServer";
    // A headless run in a level stops this many frames after it is decided.
    static constexpr int framesAfterDecision = 3;

private:
    bool prepareDataDirectory(std::ostream& err);
    // --replay: the recording's options, in a fresh data directory unless one is given.
    bool prepareReplay(std::ostream& err);
    // After a replay: false (with a line on `err`) when it did not reach the recorded state hash.
    bool replayMatched(std::ostream& err) const;
    // --record: the header, before anything of the run has happened.
    bool startRecording(const nlohmann::json& startFiles, std::ostream& err);
    std::unique_ptr<AccountServices> chooseAccountServices(Preferences& preferences) const;
    void chooseProbe() const;
    int runHeadless(std::ostream& out, std::ostream& err);
    // `start` loads the first scene once the window's sound and drawing are in place.
    int runWindowed(Preferences& preferences, const std::filesystem::path& assets,
                    const std::function<void()>& start, std::ostream& err);
    // Frames to run for --frames / --seconds; -1 for "until quit".
    std::int64_t frameLimit() const;
    RunReport finalReport() const;
    // The engine's state hash as 16 hex digits, as the exit line and the recording's end line give it.
    static std::string stateHashText();
    void playInWindow(sdl::WindowedRun& run);
    // --campaign: the run's fields and what the campaign took; writes --campaign-owned.
    int finishCampaign(std::ostream& out, std::ostream& err) const;
    static RunReport runFields();
    static bool levelDecided();
    static void addLevelReport(RunReport& report);
    static void addAllyReport(RunReport& report, const Gmanager& level);

    Options options_;
    std::filesystem::path dataDir_;
    std::optional<RunRecorder> recorder_;
    std::optional<RunReplay> replay_;
    std::optional<ReplayDataDirectory> replayData_;
    CampaignPlayer* campaign_ = nullptr;  // kept across scene loads until the engine ends
};

}  // namespace tw
