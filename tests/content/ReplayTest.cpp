// tartwall --replay: a run recorded in a window plays again, in a window and
// headless, to the state hash the recording ended at, window focus changes
// included; a replay that does not reach it says so; the replay's own data
// directory is gone once it ends.
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code = -1;
    std::string out;  // standard output
    std::string err;  // standard error
};

constexpr const char* invisibleWindow = "SDL_VIDEODRIVER=offscreen";
constexpr const char* noDisplay = "DISPLAY= WAYLAND_DISPLAY=";

// Runs the program with `args`, the variables `environment` (by default a
// window that shows nothing: SDL's offscreen driver) and the scratch
// directory's "tmp" as the temporary folder.
Outcome runProgram(const TempDirectory& scratch, const std::string& args,
                   const std::string& environment = invisibleWindow) {
    const std::string errFile = scratch.file("stderr.txt");
    const std::string command =
        "TMPDIR=" + scratch.file("tmp") + " " + environment + " " + TARTWALL_EXE + " " + args + " 2>" + errFile;
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 512> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe)) outcome.out += buffer.data();
    const int status = pipe ? pclose(pipe) : -1;
    outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errFile);
    outcome.err.assign(std::istreambuf_iterator<char>(in), {});
    return outcome;
}

nlohmann::json lastLine(const std::string& file) {
    std::ifstream in(file);
    std::string line, last;
    while (std::getline(in, line)) last = line;
    return nlohmann::json::parse(last);
}

// The recording with every event taken out (frame lengths and sizes kept).
void dropEvents(const std::string& file) {
    std::ifstream in(file);
    std::string kept;
    for (std::string line; std::getline(in, line);) {
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(line);
        json.erase("events");
        if (json.size() > 1) kept += json.dump() + "\n";
    }
    in.close();
    std::ofstream(file) << kept;
}

bool isEmptyFolder(const fs::path& folder) { return fs::is_directory(folder) && fs::is_empty(folder); }

class Replay : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(scratch.file("tmp")); }

    // Records `args` windowed; returns the recording's file.
    std::string recordWindowed(const std::string& args) {
        const std::string recording = scratch.file("run.jsonl");
        fs::create_directories(scratch.file("data"));
        const Outcome recorded =
            runProgram(scratch, args + " --data-dir " + scratch.file("data") + " --record " + recording);
        EXPECT_EQ(recorded.code, 0) << recorded.err;
        EXPECT_TRUE(recorded.out.empty()) << "a windowed run prints no exit line: " << recorded.out;
        return recording;
    }

    TempDirectory scratch{"replay"};
};

TEST_F(Replay, AWindowedRecordingReplaysToItsStateHashInAWindowAndHeadless) {
    const std::string recording = recordWindowed("--seed 4 --autoplay --scene jan_22_1 --frames 150");
    const nlohmann::json end = lastLine(recording);
    ASSERT_EQ(end["frame"], 150);
    ASSERT_EQ(end["stateHash"].get<std::string>().size(), 16u);

    const Outcome headless = runProgram(scratch, "--headless --replay " + recording);
    const Outcome windowed = runProgram(scratch, "--replay " + recording);
    for (const Outcome* replay : {&headless, &windowed}) {
        EXPECT_EQ(replay->code, 0) << replay->err;
        const auto line = nlohmann::json::parse(replay->out);
        EXPECT_EQ(line["stateHash"], end["stateHash"]);
        EXPECT_EQ(line["frames"], 150);
        EXPECT_EQ(line["scene"], "jan_22_1");
    }
    EXPECT_EQ(nlohmann::json::parse(headless.out), nlohmann::json::parse(windowed.out));

    // The autoplayer's recorded presses make the run: without them the replay
    // ends elsewhere, and says so.
    dropEvents(recording);
    for (const std::string mode : {"--headless ", ""}) {
        SCOPED_TRACE(mode);
        const Outcome unpressed = runProgram(scratch, mode + "--replay " + recording);
        EXPECT_EQ(unpressed.code, 1);
        EXPECT_NE(nlohmann::json::parse(unpressed.out)["stateHash"], end["stateHash"]);
        EXPECT_NE(unpressed.err.find("tartwall: the replay ended at state hash "), std::string::npos) << unpressed.err;
        EXPECT_NE(unpressed.err.find(", the recorded run at " + end["stateHash"].get<std::string>()), std::string::npos)
            << unpressed.err;
    }
    EXPECT_TRUE(isEmptyFolder(scratch.file("tmp")));
}

// The window losing the focus is recorded input like a press: in the co-op
// level it means leaving, and the replay leaves it at the recorded frame.
TEST_F(Replay, ARecordedFocusLossReplays) {
    const std::string recording = scratch.file("focus.jsonl");
    const auto write = [&](const std::string& events) {
        std::ofstream(recording) << R"({"tartwall":"recording","version":1,"seed":3,"scene":"multi_1","files":{}})"
                                 << "\n" << events << R"({"frame":240,"end":true})" << "\n";
    };
    write(R"({"frame":120,"events":[{"kind":"focus","text":"off"}]})" "\n");
    const Outcome left = runProgram(scratch, "--headless --replay " + recording);
    EXPECT_EQ(nlohmann::json::parse(left.out)["result"], "lost") << left.out;
    write("");
    const Outcome stayed = runProgram(scratch, "--headless --replay " + recording);
    EXPECT_EQ(nlohmann::json::parse(stayed.out)["result"], "running") << stayed.out;
}

// The replay's data directory (made when --data-dir names none) is removed at
// exit, whether the replay ran or failed once it had made it.
TEST_F(Replay, TheReplaysOwnDataDirectoryIsRemovedAtExit) {
    const std::string recording = scratch.file("menu.jsonl");
    std::ofstream(recording) << R"({"tartwall":"recording","version":1,"seed":3,"scene":"main_1","files":{"preferences.json":"7b7d"}})"
                             << "\n" << R"({"frame":10,"end":true})" << "\n";
    const std::string lost = scratch.file("lost.jsonl");
    std::ofstream(lost) << R"({"tartwall":"recording","version":1,"seed":3,"scene":"nowhere","files":{}})"
                        << "\n" << R"({"frame":10,"end":true})" << "\n";
    const struct {
        const char* what;
        std::string args;
        const char* environment;
        int code;
    } cases[] = {
        {"a replay in a window", "--replay " + recording, invisibleWindow, 0},
        {"a headless replay", "--headless --replay " + recording, invisibleWindow, 0},
        {"a replay of a scene that is not there", "--headless --replay " + lost, invisibleWindow, 1},
        {"a replay without a display", "--replay " + recording, noDisplay, 1},
        {"a replay with an assets folder that is none", "--headless --replay " + recording + " --assets " + scratch.path(),
         invisibleWindow, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome replay = runProgram(scratch, c.args, c.environment);
        EXPECT_EQ(replay.code, c.code) << replay.err;
        EXPECT_TRUE(isEmptyFolder(scratch.file("tmp")));
    }
}

}  // namespace
