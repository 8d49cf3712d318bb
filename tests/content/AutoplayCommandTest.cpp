// tartwall --headless in a level: the exit line tells how the level ended,
// and the run stops once the level is decided.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

nlohmann::json exitLine(const std::string& args) {
    const auto data = std::filesystem::temp_directory_path() / ("tartwall-autoplay-cli-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    const std::string command =
        std::string(TARTWALL_EXE) + " --headless --seed 5 --data-dir " + data.string() + " " + args + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 512> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    if (pipe) pclose(pipe);
    std::filesystem::remove_all(data);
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
}

TEST(AutoplayCommand, WithoutTheAutoplayerTheLevelIsLostAndUnfinishedRunsSaySo) {
    const auto lost = exitLine("--scene oct_21_1 --frames " + std::to_string(plenty));
    EXPECT_EQ(lost["result"], "lost");
    EXPECT_LE(lost["lives"].get<int>(), 0);
    EXPECT_LT(lost["frames"].get<int>(), plenty);
    const auto running = exitLine("--scene oct_21_1 --frames 60");
    EXPECT_EQ(running["result"], "running");
    EXPECT_EQ(running["frames"], 60);
    EXPECT_EQ(exitLine("--frames 5").count("result"), 0u);  // the menu is no level
}

}  // namespace
