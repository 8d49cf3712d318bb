#pragma once
// The command line of the tartwall program. Options take their value either
// as the next argument ("--seed 7") or after '=' ("--seed=7"). A bad argument
// yields exit code 2 and a one-line message.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tw {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool fullscreen = false;
    bool autoplay = false;                  // the Autoplayer plays the level
    // The CampaignPlayer wins every level of the seasons from the menu (headless).
    bool campaign = false;
    std::optional<std::string> campaignOwned;  // where the campaign writes what the player owned per level
    std::optional<std::string> dataDir;
    std::optional<std::string> assetsDir;
    std::optional<std::uint64_t> seed;
    std::string scene = "main_1";
    std::optional<double> seconds;          // unscaled run time, then exit
    std::optional<std::int64_t> frames;     // frame count, then exit
    std::optional<std::string> screenshot;  // PNG of the last frame drawn (windowed)
    std::string ads;                        // the built-in ad provider's script (AdScript); empty: the ad screen
    bool signInFails = false;               // the local game services refuse to sign in
    std::optional<std::string> configUrl;   // fetch the remote configuration over HTTP from here
    // The connectivity probe: "real", "online", "offline" or "fail-after:N";
    // unset: the real network in a window, "online" headless.
    std::optional<std::string> probe;
    std::optional<std::string> record;  // write the run's inputs here (RunRecorder)
    std::optional<std::string> replay;  // play a recorded run again, headless (RunReplay)
    // The account server's URL, or "embedded" for the in-process store;
    // remembered in the preferences. --cloud-db is the embedded store's file.
    std::optional<std::string> server;
    std::optional<std::string> cloudDb;
};

struct ParsedCommandLine {
    Options options;
    int exitCode = 0;       // 2 for a bad argument
    std::string error;      // one line, empty when the arguments are fine
    bool ok() const { return exitCode == 0; }
};

class CommandLine {
public:
    static ParsedCommandLine parse(const std::vector<std::string>& args);
    static std::string usage();
    static constexpr int badArgument = 2;
};

}  // namespace tw
