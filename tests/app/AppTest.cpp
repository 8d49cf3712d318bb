// The program end to end: a headless run and its exit line, bad arguments.
#include "app/App.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/wait.h>

namespace tw {
namespace {

struct Result {
    int exitCode;
    std::string out;
};

// Runs the built program with `args`; standard error is dropped.
Result runProgram(const std::string& args) {
    const std::string command = std::string(TARTWALL_EXE) + " " + args + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 256> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    const int status = pipe ? pclose(pipe) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(App, HeadlessRunPrintsOneJsonLineAtExit) {
    const TempDirectory dataDir("app-headless");
    const auto data = dataDir.dir();
    const Result r = runProgram("--headless --seconds 1 --seed 3 --data-dir " + data.string());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    ASSERT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    const auto line = nlohmann::json::parse(r.out);
    EXPECT_EQ(line["scene"], "main_1");
    EXPECT_EQ(line["frames"], 60);
    EXPECT_DOUBLE_EQ(line["gameSeconds"].get<double>(), 1.0);
    EXPECT_EQ(line["stateHash"].get<std::string>().size(), 16u);
    EXPECT_TRUE(std::filesystem::exists(data / "tartwall.log"));
    // The same seed and inputs reach the same state (from a fresh data
    // directory again: a first run shows the welcome panel, later runs do not).
    const TempDirectory againDir("app-headless_again");
    const auto again = againDir.dir();
    EXPECT_EQ(runProgram("--headless --seconds 1 --seed 3 --data-dir " + again.string()).out, r.out);
}

// Without a sound card or a display the libraries would fill standard error
// (ALSA's probes of each card; the display client library SDL tries saying
// "XDG_RUNTIME_DIR is invalid or not set"). Their messages go to the log and
// the player reads one line of ours, with XDG_RUNTIME_DIR set or not.
TEST(App, LibraryNoiseGoesToTheLogAndOneLineOfOursSaysWhatIsMissing) {
    const TempDirectory scratch("app-noise");
    const std::string runtime = scratch.file("runtime");
    std::filesystem::create_directory(runtime);
    const std::string noCard = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa AUDIODEV=tartwall_no_such_card";
    const std::string noDisplay = "DISPLAY= WAYLAND_DISPLAY= SDL_VIDEODRIVER=wayland";
    const struct {
        const char* what;
        std::string environment;
        int code;
        std::string err;    // all of standard error
        std::string inLog;  // a library's message, now in the log
    } cases[] = {
        {"no sound card", "env -u XDG_RUNTIME_DIR " + noCard, 0, "tartwall: No sound device; playing without sound\n",
         "ALSA "},
        {"no sound card, XDG_RUNTIME_DIR set", "XDG_RUNTIME_DIR=" + runtime + " " + noCard, 0,
         "tartwall: No sound device; playing without sound\n", "ALSA "},
        {"no display", "env -u XDG_RUNTIME_DIR " + noDisplay, 1,
         "tartwall: Cannot open a window (wayland not available). Is a display available? Run with --headless to play "
         "without a window.\n",
         "library: error: XDG_RUNTIME_DIR is invalid or not set"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path data = scratch.dir() / "data";
        std::filesystem::remove_all(data);
        const std::string command = c.environment + " " + TARTWALL_EXE + " --frames 5 --data-dir " + data.string() +
                                    " 2>&1 >/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        std::string err;
        std::array<char, 256> buffer{};
        while (pipe && fgets(buffer.data(), buffer.size(), pipe)) err += buffer.data();
        const int status = pipe ? pclose(pipe) : -1;
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, c.code) << err;
        EXPECT_EQ(err, c.err);
        std::ifstream logFile(data / "tartwall.log");
        const std::string log((std::istreambuf_iterator<char>(logFile)), {});
        EXPECT_NE(log.find(c.inLog), std::string::npos) << log;
    }
}

// A first run finds no save files: that is no error, and the log says it as
// information. The next run finds the files the first one saved.
TEST(App, AFirstRunLogsNoErrorForTheMissingSaveFiles) {
    const TempDirectory dataDir("app-first-run");
    const auto logOfARun = [&] {
        EXPECT_EQ(runProgram("--headless --frames 30 --data-dir " + dataDir.path()).exitCode, 0);
        std::ifstream logFile(dataDir.dir() / "tartwall.log");
        return std::string((std::istreambuf_iterator<char>(logFile)), {});
    };
    const std::string first = logOfARun();
    EXPECT_EQ(first.find("[error]"), std::string::npos) << first;
    EXPECT_NE(first.find("[info] No save file yet: there is no file " + dataDir.path() + "/Android_dependencies.ada"),
              std::string::npos)
        << first;
    const std::string second = logOfARun();
    EXPECT_EQ(second.find("[error]"), std::string::npos) << second;
    EXPECT_EQ(second.find("No save file yet"), std::string::npos) << second;
}

TEST(App, ArgumentsAndFailuresGiveTheirExitCodes) {
    const TempDirectory dataDir("app-codes");
    const std::string data = dataDir.path();
    EXPECT_EQ(runProgram("--frames nope").exitCode, 2);
    EXPECT_EQ(runProgram("--assets /nonexistent --headless").exitCode, 2);
    EXPECT_EQ(runProgram("--headless --frames 1 --scene nowhere --data-dir " + data).exitCode, 1);
    // No display: the window cannot open and the message suggests --headless.
    EXPECT_EQ(runProgram("--frames 1 --data-dir " + data).exitCode, 1);
    const Result help = runProgram("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--headless"), std::string::npos);
    EXPECT_EQ(runProgram("--version").out.rfind("tartwall ", 0), 0u);
}

TEST(App, FramesOptionCountsFramesAndSceneOptionPicksTheScene) {
    Options options;
    options.headless = true;
    options.frames = 7;
    const TempDirectory data("app-frames");
    options.dataDir = data.path();
    std::ostringstream out, err;
    ASSERT_EQ(App(options).run(out, err), 0) << err.str();
    const auto line = nlohmann::json::parse(out.str());
    EXPECT_EQ(line["frames"], 7);
    EXPECT_NEAR(line["gameSeconds"].get<double>(), 7 / 60.0, 1e-6);

    options.scene = "nowhere";
    std::ostringstream out2, err2;
    EXPECT_EQ(App(options).run(out2, err2), 1);
    EXPECT_NE(err2.str().find("scene 'nowhere' is not in the build list"), std::string::npos) << err2.str();
    EXPECT_TRUE(out2.str().empty());
}

}  // namespace
}  // namespace tw
