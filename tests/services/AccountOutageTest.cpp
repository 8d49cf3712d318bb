// The account controller when its server is down, stuck or unreachable: the
// game goes on, the player gets the game's messages, the cloud save is
// retried, nothing is lost locally.

#include "AccountFixture.h"

#include "core/Ssystem.h"
#include "core/player_stats.h"
#include "platform/system/Log.h"


using namespace tw;
using ps = player_stats;

namespace {

const std::string password = "Outage-proof-7";

// Counts over all lines the log holds, not just those since the last call, so the expected numbers
// are totals for the test.
int warningsWith(const std::string& part) {
    int count = 0;
    for (const LogLine& line : Log::lines())
        if (line.level == LogLevel::Warning && line.text.find(part) != std::string::npos) ++count;
    return count;
}

class AccountOutageTest : public AccountFixture {
protected:
    // Authh stays null until the services have been set up some frames after the start, so
    // registering waits for it. A failed ASSERT leaves only this function; the calling test
    // carries on.
    void signedIn() {
        start();
        ASSERT_TRUE(runUntil([&] { return auth().Authh != nullptr; }));
        registerAccount("Hal", "hal@example.org", password);
        logIn("hal@example.org", password);
        ASSERT_FALSE(ps::isGuest);
    }
};

TEST_P(AccountOutageTest, ADownServerCostsMessagesAndRetriesNotProgress) {
    signedIn();
    ps::Cupcakes = 12;
    // Puts the 12 cakes into the local save before the server dies, so that the last check can
    // read them back from there.
    ASSERT_TRUE(Ssystem::saveLocally());
    server->process().kill();

    auth().voluntarySave();
    EXPECT_EQ(message(), "Progress has been saved!");
    // A save makes two cloud writes, each tried cloudSaveAttempts times. With three attempts that
    // would be six failure lines, four of them marked as retrying, since the last try of each
    // write has no successor.
    EXPECT_TRUE(runUntil([&] { return warningsWith("Failed to register task with") >= 2 * auth().cloudSaveAttempts; }));
    EXPECT_EQ(warningsWith("(retrying)"), 2 * (auth().cloudSaveAttempts - 1)) << "both writes retried";

    object("Canvas/Error").SetActive(false);
    auth().RestorData();
    EXPECT_TRUE(runUntil([&] { return message() == std::string(Auth::restoreFailedText); }));
    EXPECT_EQ(ps::restoreCount, 1) << "a failed read does not count";
    EXPECT_EQ(ps::Cupcakes, 12);
    EXPECT_EQ(Ssystem::LD(Ssystem::primary)->CupCakes, 12);
}

TEST_P(AccountOutageTest, AStuckServerTimesOutWhileTheFramesGoOn) {
    // SetUp has already attached services with the ten-second limit, so the shorter one needs a
    // new attach, and that must come before signedIn() loads the scene.
    timeoutSeconds = 1;
    attachServices();
    signedIn();
    server->process().freeze();
    type("Canvas/LogIn/Email", "hal@example.org");
    type("Canvas/LogIn/Pass", password);
    auth().LoginButton();
    const std::uint64_t before = engine.frameCount();
    EXPECT_TRUE(runUntil([&] { return text("Canvas/LogIn/Status") == "Login Failed!"; }));
    // Each frame sleeps 5 ms, so a one-second timeout leaves room for up to about 200 frames;
    // asking for more than 20 allows for a slow machine.
    EXPECT_GT(engine.frameCount() - before, 20u) << "frames ran while the call waited";
    // A stopped process acts on SIGTERM only once it is continued, so it is thawed before the
    // fixture ends it.
    server->process().thaw();
}

TEST_P(AccountOutageTest, NoServerAtStartMeansNoAccountFeaturesThisRun) {
    serverUrl = "http://127.0.0.1:9";  // the discard port: nothing listens
    // Replaces the services made in SetUp before the scene, and with it the controller, is loaded.
    attachServices();
    start();
    EXPECT_TRUE(runUntil([&] {
        for (const LogLine& line : Log::lines())
            if (line.text.rfind("Could not resolve all account dependencies", 0) == 0) return true;
        return false;
    }));
    EXPECT_TRUE(ps::isGuest);
    EXPECT_EQ(auth().Authh, nullptr);
    runSeconds(1);
    type("Canvas/LogIn/Email", "hal@example.org");
    type("Canvas/LogIn/Pass", password);
    auth().LoginButton();
    EXPECT_TRUE(runUntil([&] { return text("Canvas/LogIn/Status") == "Login Failed!"; }));
}

// The tests use the server object directly, which the "embedded" engine does not have. The
// parameter becomes the suffix of the test name.
INSTANTIATE_TEST_SUITE_P(Server, AccountOutageTest, ::testing::Values("sqlite"),
                         [](const auto& info) { return info.param; });

}  // namespace
