#pragma once
// The fixture of the core tests: a fresh process-wide player state, an empty
// log and an in-memory data directory "/data" the save files are attached to.
// restart() simulates the next program start on the same files.

#include "MemoryFileSystem.h"
#include "core/GmanagerState.h"
#include "core/Ssystem.h"
#include "core/Structure.h"
#include "core/Updater.h"
#include "core/player_stats.h"
#include "platform/system/Log.h"
#include "platform/system/Preferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

using Bytes = std::vector<std::uint8_t>;

// A file of tests/data/save, e.g. "fresh.bin".
Bytes fixtureBytes(const std::string& name);
std::string fixtureText(const std::string& name);

class CoreTest : public ::testing::Test {
protected:
    static constexpr const char* dataDir = "/data";
    static constexpr const char* primaryFile = "/data/Android_dependencies.ada";
    static constexpr const char* backupFile = "/data/AndroidDependencies.bin";
    static constexpr const char* preferencesFile = "/data/preferences.json";

    void SetUp() override;

    // Fresh player state and preferences read from the files, then the program-start load.
    tw::Updater::StartLoad restart();
    // Only the process state of a new program start, without loading.
    void newProcess();
    std::string marker() const { return preferences->getString(tw::Ssystem::markerKey, "(none)"); }
    // The player state a program start would have after loading `record`.
    static tw::Structure loadedState(const tw::Structure& record);
    // Puts `fixture` (a .bin name) into the player state.
    static void usePlayerState(const std::string& fixture);

    // The operations `action` performs on the files, found on a copy of them
    // (numbered as after files.mark()), so the files stay as they are.
    std::vector<MemoryFileSystem::Operation> rehearse(const std::function<void()>& action);

    MemoryFileSystem files;
    std::unique_ptr<tw::Preferences> preferences;
};
