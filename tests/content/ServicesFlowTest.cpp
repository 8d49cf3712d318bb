// The online services from outside: a lost level skipped by a scripted
// finished ad counts as won (as the saved season progress shows through
// `tartwall save show`), and the configuration gate of the program against a
// served configuration file and against a server that does not answer.
#include "GameRun.h"

#include "app/OnlineServices.h"
#include "services/account/Auth.h"
#include "services/ads/cinemaMaster.h"
#include "services/gameservices/PlayGames.h"
#include "services/remoteconfig/statChecker.h"
#include "core/player_stats.h"
#include "level/Gmanager.h"
#include "platform/system/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include "tests/support/ConfigServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace tw {
namespace {

namespace fs = std::filesystem;

constexpr const char* updateNotice = "A new version of Tartwall is out! Please update the game to keep playing.";

// Runs the built program through the shell and returns what it printed. The arguments are pasted
// in unquoted, so the shell splits them at spaces. Standard error is dropped to keep the output
// parseable as JSON; the exit status is ignored, and a pipe that can't be opened gives an empty
// string.
std::string runProgram(const std::string& args) {
    const std::string command = std::string(TARTWALL_EXE) + " " + args + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    // fgets stores at most 511 characters plus the terminator, so a longer line arrives in several
    // pieces that are joined again.
    std::array<char, 512> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    if (pipe) pclose(pipe);
    return out;
}

// A file that can't be opened reads as an empty string, so a check that some text is absent proves
// something only beside one that finds text.
std::string fileText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ServicesFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::clear();
        fs::remove_all(data);
    }
    void TearDown() override { fs::remove_all(data); }
    // The process id keeps test processes running at the same time apart; tests within one process
    // share the path, hence the removal both before and after each.
    const fs::path data = fs::temp_directory_path() / ("tartwall-services-flow-" + std::to_string(::getpid()));
};

TEST_F(ServicesFlowTest, ALostLevelSkippedByAFinishedAdCountsAsWon) {
    {
        // The block ends this run before the second process reads the save.
        GameRun run(data);
        Options options;
        options.ads = "finished";
        OnlineServices::install(options, data);
        run.start("oct_21_1");
        player_stats::Cupcakes = 0;  // the skip must be paid by the ad
        ASSERT_TRUE(run.playUntilDecided(60 * 60 * 20));
        // The Skip button belongs to the game-over panel, so the test stops here unless the level
        // was really lost.
        ASSERT_TRUE(Gmanager::GMInstance->gameLost);
        run.tap("Canvas/GameOver/Skip");
        ASSERT_TRUE(GameRun::shown("Canvas/GameOver/WatchAd"));
        run.tap("Canvas/GameOver/WatchAd");
        run.frames(3);
        EXPECT_TRUE(Gmanager::GMInstance->gameWon);
    }
    // A separate process reads the file, so this checks what reached the disk, not the state in
    // memory.
    const auto saved = nlohmann::json::parse(runProgram("save show " + (data / "Android_dependencies.ada").string()));
    // The value is the highest level open: winning level 1 opens level 2, hence 2.
    EXPECT_EQ(saved["oct_21_maxLevel"], 2);
}


// The shipped menu wires the ads to the account controller both ways, and
// the gate and the achievement list to their panels.
TEST_F(ServicesFlowTest, TheMenuWiresTheAdsToTheAccountControllerAndTheGateToItsNotice) {
    GameRun run(data);
    run.start("main_1");
    run.frames(2);
    Auth* auth = Auth::authInstance.get();
    // Both pointers are dereferenced below, so a missing one has to end the test here.
    ASSERT_NE(auth, nullptr);
    ASSERT_TRUE(auth->CM2);
    EXPECT_EQ(auth->CM2->authy.get(), auth);
    EXPECT_EQ(GameRun::find("Ads").GetComponent<cinemaMaster>()->Authy.get(), auth);
    const statChecker& gate = *GameRun::find("Gate").GetComponent<statChecker>();
    EXPECT_EQ(gate.gameUI.get(), &GameRun::find("Canvas/Notice"));
    run.frames(10);
    EXPECT_TRUE(statChecker::checkedd);  // the shipped configuration names this version: no notice
    EXPECT_FALSE(GameRun::shown("Canvas/Notice"));
    EXPECT_EQ(GameRun::find("AchievementList").GetComponent<PlayGames>()->Achivement.size(), 13u);
}

TEST_F(ServicesFlowTest, AServedOtherVersionShowsTheUpdateNotice) {
    // The served version differs from the program's own in one digit, 7412355uz against 7412354uz,
    // and that is enough for the notice.
    ConfigServer server(R"({"Cversion": "7412355uz", "DAct": false})");
    const std::string line =
        runProgram("--headless --seconds 1 --data-dir " + data.string() + " --config-url " + server.url());
    // Parsing empty text would throw, so a program that printed nothing is reported here first.
    ASSERT_FALSE(line.empty());
    const auto report = nlohmann::json::parse(line);
    EXPECT_EQ(report["scene"], "main_1");
    EXPECT_THAT(report["texts"].get<std::vector<std::string>>(), ::testing::Contains(updateNotice));
    EXPECT_NE(fileText(data / "tartwall.log").find("version 7412355uz is out, this is 7412354uz: update notice"),
              std::string::npos);
}

TEST_F(ServicesFlowTest, WithTheServerUnreachableTheMenuPlaysOn) {
    int closedPort = 0;
    {
        httplib::Server probe;
        // The system picks a free port, so no fixed number can clash. The probe never enters its
        // accept loop, so no request sent there gets an HTTP answer.
        closedPort = probe.bind_to_any_port("127.0.0.1");
    }  // nothing listens there any more
    const std::string url = "http://127.0.0.1:" + std::to_string(closedPort) + "/v1/config";
    const std::string line = runProgram("--headless --seconds 1 --data-dir " + data.string() + " --config-url " + url);
    ASSERT_FALSE(line.empty());
    const auto report = nlohmann::json::parse(line);
    EXPECT_EQ(report["scene"], "main_1");
    EXPECT_THAT(report["texts"].get<std::vector<std::string>>(), ::testing::Not(::testing::Contains(updateNotice)));
    // Finding a menu text shows that the list was filled; an empty one would also pass the check
    // above.
    EXPECT_THAT(report["texts"].get<std::vector<std::string>>(), ::testing::Contains("Champion's Gambit"));
    const std::string log = fileText(data / "tartwall.log");
    EXPECT_NE(log.find("Failed to register task with " + url), std::string::npos);
    EXPECT_NE(log.find("no answer in time, the game plays on"), std::string::npos);
    // Broader than the update message, this rules out any log line with the word; the two searches
    // above already show that the log isn't empty.
    EXPECT_EQ(log.find("notice"), std::string::npos);
}

}  // namespace
}  // namespace tw
