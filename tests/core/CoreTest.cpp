/*
 * Simulates program runs over one in-memory disk: the static player state is reset and Ssystem
 * attached to the fixture's files, which survive the reset. Saves and loads work on that static
 * state, so a test sets it first and then saves or restarts.
 */
#include "CoreTest.h"

#include <fstream>
#include <iterator>

namespace {

std::string fixturePath(const std::string& name) { return std::string(TW_TEST_DATA) + "/save/" + name; }

}  // namespace

Bytes fixtureBytes(const std::string& name) {
    std::ifstream in(fixturePath(name), std::ios::binary);
    EXPECT_TRUE(in) << "missing test data " << fixturePath(name);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

std::string fixtureText(const std::string& name) {
    const Bytes bytes = fixtureBytes(name);
    return std::string(bytes.begin(), bytes.end());
}

void CoreTest::SetUp() {
    newProcess();
    tw::Log::clear();
}

void CoreTest::newProcess() {
    tw::player_stats::resetToDefaults();
    tw::GmanagerState::resetToDefaults();
    tw::Updater::resetToDefaults();
    // The assignment destroys the previous Preferences, so Ssystem must be attached again right
    // after.
    preferences = std::make_unique<tw::Preferences>(files, dataDir);
    tw::Ssystem::attach(files, *preferences, dataDir);
}

tw::Updater::StartLoad CoreTest::restart() {
    newProcess();
    return tw::Updater::loadAtProgramStart();
}

tw::Structure CoreTest::loadedState(const tw::Structure& record) {
    tw::player_stats::resetToDefaults();
    tw::GmanagerState::resetToDefaults();
    record.restorePlayerState();
    // A default-constructed Structure takes its values from the current player state.
    return tw::Structure();
}

void CoreTest::usePlayerState(const std::string& fixture) {
    tw::Structure record;
    std::string error;
    ASSERT_TRUE(tw::Structure::decode(fixtureBytes(fixture), record, error)) << error;
    record.restorePlayerState();
}

// Only the files are copied; what the action changes in the player state stays changed.
std::vector<MemoryFileSystem::Operation> CoreTest::rehearse(const std::function<void()>& action) {
    MemoryFileSystem trial = files;
    tw::Preferences trialPreferences(trial, dataDir);
    tw::Ssystem::attach(trial, trialPreferences, dataDir);
    trial.mark();
    action();
    // The trial objects die on return, so Ssystem must not stay attached to them.
    tw::Ssystem::attach(files, *preferences, dataDir);
    return trial.operations();
}
