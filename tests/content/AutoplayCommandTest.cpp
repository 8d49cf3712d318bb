// tartwall --headless in a level: the exit line tells how the level ended,
// and the run stops once the level is decided.
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

nlohmann::json exitLine(const std::string& args) {
    const TempDirectory data("autoplay-cli");
    const std::string command =
        std::string(TARTWALL_EXE) + " --headless --seed 5 --data-dir " + data.path() + " " + args + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 512> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    if (pipe) pclose(pipe);
    return nlohmann::json::parse(out);
}

constexpr int plenty = 60 * 60 * 30;

TEST(AutoplayCommand, TheAutoplayerWinsAndTheRunStopsWhenTheLevelIsDecided) {
    const auto line = exitLine("--scene oct_21_1 --autoplay --frames " + std::to_string(plenty));
    EXPECT_EQ(line["result"], "won");
    EXPECT_EQ(line["waves"], line["maxWaves"]);
    EXPECT_GT(line["lives"].get<int>(), 0);
    EXPECT_GE(line["coins"].get<int>(), 0);
    EXPECT_LT(line["frames"].get<int>(), plenty);
    // The texts on screen at exit show the win panel, read top to bottom.
    const auto texts = line["texts"].get<std::vector<std::string>>();
    // The title, with the cake the level pays for a win.
    const auto title = std::find_if(texts.begin(), texts.end(), [](const std::string& text) {
        return text.starts_with("Well Done! Let's see if you can solve the next level Additionally you have won");
    });
    ASSERT_NE(title, texts.end());
    EXPECT_NE(std::find(title, texts.end(), "Next level"), texts.end()) << "the button stands below the title";
}

// The whole simulation is deterministic: the first shipped level, played by
// the autoplayer with a fixed seed, ends in the state it ended in when this
// value was recorded. A change that alters how a level plays (the level's
// data, the rules, the autoplayer, what the state hash covers) changes it;
// re-record it then, on purpose, from the exit line of
//     tartwall --headless --seed 5 --scene oct_21_1 --autoplay
TEST(AutoplayCommand, AShippedLevelPlaysToTheRecordedStateHash) {
    constexpr const char* recorded = "0f025ce4b7f394bd";
    const auto line = exitLine("--scene oct_21_1 --autoplay --frames " + std::to_string(plenty));
    EXPECT_EQ(line["stateHash"], recorded) << line.dump();
    EXPECT_EQ(line["frames"], 4017);
}

TEST(AutoplayCommand, WithoutTheAutoplayerTheLevelIsLostAndUnfinishedRunsSaySo) {
    const auto lost = exitLine("--scene oct_21_1 --frames " + std::to_string(plenty));
    EXPECT_EQ(lost["result"], "lost");
    EXPECT_LE(lost["lives"].get<int>(), 0);
    EXPECT_LT(lost["frames"].get<int>(), plenty);
    const auto running = exitLine("--scene oct_21_1 --frames 60");
    EXPECT_EQ(running["result"], "running");
    EXPECT_EQ(running["frames"], 60);
    const auto menu = exitLine("--frames 5");
    EXPECT_EQ(menu.count("result"), 0u);  // the menu is no level
    EXPECT_EQ(menu["texts"][0], "Tartwall");
}

}  // namespace

namespace {

std::string run(const std::string& command) {
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    std::string out;
    std::array<char, 512> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    if (pipe) pclose(pipe);
    return out;
}

// Starting the program in a level (not the menu) must not save a new player's
// state over the player's progress when the level ends.
TEST(AutoplayCommand, ALevelStartedDirectlyKeepsTheSavedProgress) {
    namespace fs = std::filesystem;
    const TempDirectory scratch("direct-level");
    const fs::path data = scratch.dir();
    const std::string exe = TARTWALL_EXE;
    const std::string saved = std::string(TW_TEST_DATA) + "/save/progressed.json";
    run(exe + " save write " + (data / "Android_dependencies.ada").string() + " < " + saved);
    run(exe + " save write " + (data / "AndroidDependencies.bin").string() + " < " + saved);

    const auto line = nlohmann::json::parse(
        run(exe + " --headless --seed 5 --autoplay --scene oct_21_1 --frames 108000 --data-dir " + data.string()));
    ASSERT_EQ(line["result"], "won");
    const auto after = nlohmann::json::parse(run(exe + " save show " + (data / "Android_dependencies.ada").string()));
    EXPECT_EQ(after["CupCakes"], 1234567 + 1) << "the saved cakes and the one the level pays for a win";
    EXPECT_EQ(after["jan_22_maxLevel"], 13);
}

}  // namespace

namespace {

// A run recorded with --record plays again with --replay to the same state
// hash, from the progress the recording started with; the recorded presses
// are what makes it: without them the level is not won.
TEST(RecordAndReplay, AReplayReachesTheRecordedStateHash) {
    namespace fs = std::filesystem;
    const fs::path data = fs::temp_directory_path() / ("tartwall-record-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    const std::string exe = TARTWALL_EXE;
    const std::string saved = std::string(TW_TEST_DATA) + "/save/progressed.json";
    run(exe + " save write " + (data / "Android_dependencies.ada").string() + " < " + saved);
    run(exe + " save write " + (data / "AndroidDependencies.bin").string() + " < " + saved);
    const std::string recording = (data / "run.jsonl").string();

    const auto recorded = nlohmann::json::parse(run(exe + " --headless --autoplay --scene jan_22_1 --frames 60000 --data-dir " +
                                                    data.string() + " --record " + recording));
    ASSERT_EQ(recorded["result"], "won");
    const auto replayed = nlohmann::json::parse(run(exe + " --headless --replay " + recording));
    EXPECT_EQ(replayed, recorded);

    std::ifstream in(recording);
    std::string line, withoutPresses;
    while (std::getline(in, line))
        if (line.find("\"events\"") == std::string::npos) withoutPresses += line + "\n";
    std::ofstream(recording) << withoutPresses;
    const auto unpressed = nlohmann::json::parse(run(exe + " --headless --replay " + recording));
    EXPECT_NE(unpressed["result"], "won");
    EXPECT_NE(unpressed["stateHash"], recorded["stateHash"]);
    fs::remove_all(data);
}

}  // namespace
