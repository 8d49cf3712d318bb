// The tartwall program itself with --server: it remembers the server and runs
// on when the server is missing. (Headless frames take no real time, so a
// short run may end before its first call has gone out; the calls themselves
// are covered by the account controller's tests.)

#include "tests/support/TempDirectory.h"
#include "tests/server/support/TestServer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int runGame(const std::string& dataDir, const std::string& server) {
    const std::string command = std::string(TW_TARTWALL_PROGRAM) + " --headless --frames 90 --data-dir " + dataDir +
                                " --server " + server + " > " + dataDir + "/exit.json 2>&1";
    return std::system(command.c_str());
}

TEST(ProgramAccountTest, RemembersTheServerForTheNextStarts) {
    tw::testing::TestServer server("sqlite");
    TempDirectory data;
    ASSERT_EQ(runGame(data.path(), server.url()), 0) << fileText(data.file("exit.json"));
    EXPECT_NE(fileText(data.file("preferences.json")).find(server.url()), std::string::npos);
}

TEST(ProgramAccountTest, RunsOnWithoutAnAccountServer) {
    TempDirectory data;
    ASSERT_EQ(runGame(data.path(), "http://127.0.0.1:9"), 0) << fileText(data.file("exit.json"));
    EXPECT_NE(fileText(data.file("exit.json")).find("\"scene\":\"main_1\""), std::string::npos);
}

}  // namespace
