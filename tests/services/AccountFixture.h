#pragma once
// The fixture of the account tests: a small scene holding the account
// controller `Auth` with every widget it drives, the save system in a
// scratch data directory, and the account services of the test's engine:
// "embedded" (the in-process store on a cloud file shared by the test's
// data directories) or a real tartwall-server on "sqlite" or "postgres".
// `switchMachine` starts over with another data directory on the same cloud,
// as a second computer would.

#include "services/account/AccountServices.h"
#include "services/account/Auth.h"
#include "tests/server/support/TestServer.h"
#include "tests/support/GameFixture.h"

#include <memory>
#include <string>

class AccountFixture : public tw::GameFixture, public ::testing::WithParamInterface<std::string> {
protected:
    AccountFixture() : GameFixture("account", 5) {}

    void SetUp() override;
    void TearDown() override;
    void fillAssets(const std::filesystem::path& assets) override;
    bool tolerated(const tw::LogLine& line) const override;

    // Loads the scene and runs the first frames (guest start, service set-up).
    void start();
    // Another data directory (a second machine or a reinstall) on the same cloud.
    void switchMachine(const std::string& name);
    void attachServices();
    void runSeconds(float seconds) {
        runUntil([] { return false; }, seconds);
    }
    // Runs frames until `done` holds (at most `seconds` of game time).
    bool runUntil(const std::function<bool()>& done, float seconds = 30);

    tw::Auth& auth() { return *tw::Auth::authInstance; }
    void type(std::string_view path, const std::string& text);
    void registerAccount(const std::string& name, const std::string& email, const std::string& password);
    void logIn(const std::string& email, const std::string& password);
    std::string message() { return text("Canvas/Error/Text"); }
    // Writes the cloud node of `uid` directly (what an older version or a
    // damaged copy left there).
    void plantCloudCopy(const std::string& uid, const nlohmann::json& node);
    std::string dataDir() const { return (root / machine_).string(); }

    std::unique_ptr<tw::testing::TestServer> server;
    std::unique_ptr<tw::AccountServices> services;
    std::string cloudFile;
    long timeoutSeconds = 10;
    std::string serverUrl;  // overrides the engine's server (a dead or slow one)

private:
    std::string machine_ = "data";
};
