// The real program, run again and again on one data directory, with its
// writes to the save files (and the preferences file holding the marker)
// failing under it: killed mid-write, a full or failing disk, short writes,
// files that cannot be opened. Progress that was once saved must never be
// lost, and a run whose save failed must either have saved anyway or have
// told the player so.
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

// How the shim makes the writes of one run fail (see SaveFaultShim.cpp).
struct Fault {
    std::string mode;   // "" for none, kill, enospc, eio, short, open
    std::string match;  // part of the path of the files it hits
    long after = 0;     // bytes written to those files before it strikes
    long skip = 0;      // matching opens let through first

    std::string describe() const {
        return mode.empty() ? "no fault"
                            : mode + " on '" + match + "' after " + std::to_string(after) + " bytes, skipping " +
                                  std::to_string(skip) + " opens";
    }
};

struct Outcome {
    bool killed = false;
    int exitCode = -1;
    std::string out, err;
};

constexpr const char* toldFailure = "Progress could not be saved";

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string quoted(const std::string& text) { return "'" + text + "'"; }

class SaveFaults : public ::testing::Test {
protected:
    // Plays jan_22_`level` with the autoplayer until it is won (it always is at this seed).
    Outcome play(int level, const Fault& fault = {}) {
        std::string command = "exec env";
        if (!fault.mode.empty())
            command += std::string(" LD_PRELOAD=") + TW_FAULT_SHIM + " TW_FAULT_MODE=" + fault.mode +
                       " TW_FAULT_MATCH=" + quoted(fault.match) + " TW_FAULT_AFTER=" + std::to_string(fault.after) +
                       " TW_FAULT_SKIP=" + std::to_string(fault.skip);
        command += std::string(" ") + TARTWALL_EXE + " --headless --seed 5 --autoplay --frames 60000 --scene jan_22_" +
                   std::to_string(level) + " --data-dir " + quoted(data.path()) + " >" + quoted(data.file("out")) +
                   " 2>" + quoted(data.file("err"));
        const int status = std::system(command.c_str());
        Outcome outcome;
        outcome.killed = WIFSIGNALED(status);
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        outcome.out = readFile(data.file("out"));
        outcome.err = readFile(data.file("err"));
        return outcome;
    }

    // jan_22_maxLevel of a save file, -1 when it is not a valid save.
    int progressIn(const std::string& name) {
        const std::string command = std::string(TARTWALL_EXE) + " save show " + quoted(data.file(name)) + " >" +
                                    quoted(data.file("show")) + " 2>/dev/null";
        if (std::system(command.c_str()) != 0) return -1;
        return nlohmann::json::parse(readFile(data.file("show"))).at("jan_22_maxLevel").get<int>();
    }

    // Plays a level cleanly and records the progress it had to keep.
    void win(int level) {
        const Outcome outcome = play(level);
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
        kept = std::max(kept, level + 1);
    }

    // A run under `fault`: killed runs may keep the old or the new state;
    // runs that end keep their win unless they said that saving failed.
    void winUnder(int level, const Fault& fault) {
        SCOPED_TRACE("jan_22_" + std::to_string(level) + " with " + fault.describe());
        const Outcome outcome = play(level, fault);
        history += "jan_22_" + std::to_string(level) + " with " + fault.describe() +
                   (outcome.killed ? ": killed" : "") + "\n";
        if (outcome.killed) return;
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
        EXPECT_NE(outcome.out.find("\"won\""), std::string::npos) << outcome.out;
        if (outcome.err.find(toldFailure) == std::string::npos) kept = std::max(kept, level + 1);
    }

    // A clean run after everything: it must load the kept progress and save
    // it with its own win.
    void expectProgressKept() {
        const Outcome outcome = play(1);
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
        EXPECT_EQ(outcome.err.find("Neither save file"), std::string::npos) << history << outcome.err;
        EXPECT_EQ(outcome.err.find(toldFailure), std::string::npos) << history << outcome.err;
        EXPECT_GE(progressIn("Android_dependencies.ada"), kept) << "progress lost after:\n" << history;
        EXPECT_GE(progressIn("AndroidDependencies.bin"), kept) << "progress lost after:\n" << history;
    }

    TempDirectory data;
    int kept = 0;
    std::string history;
};

struct Sequence {
    const char* name;
    std::vector<int> cleanWins;
    std::vector<std::pair<int, Fault>> faultyWins;
};

void PrintTo(const Sequence& sequence, std::ostream* out) { *out << sequence.name; }

class SaveFaultSequence : public SaveFaults, public ::testing::WithParamInterface<Sequence> {};

TEST_P(SaveFaultSequence, KeepsTheSavedProgress) {
    for (int level : GetParam().cleanWins) win(level);
    for (const auto& [level, fault] : GetParam().faultyWins) {
        winUnder(level, fault);
        if (HasFatalFailure()) return;
    }
    expectProgressKept();
}

const Sequence sequences[] = {
    // Killed while writing the backup, then killed again while writing the primary.
    {"TwoCrashesInARow", {1, 5}, {{2, {"kill", ".bin", 0}}, {3, {"kill", ".ada", 0}}}},
    {"TwoCutsInARow", {1, 5}, {{2, {"kill", ".bin", 900}}, {3, {"kill", ".ada", 900}}}},
    {"CrashInThePrimaryThenInTheBackup", {1, 5}, {{2, {"kill", ".ada", 10}}, {3, {"kill", ".bin", 10}}}},
    // Every save write fails during a win.
    {"FullDiskDuringAWin", {1}, {{5, {"enospc", "Android", 0}}}},
    {"DiskFullAfter1000BytesDuringAWin", {1}, {{5, {"enospc", "Android", 1000}}}},
    {"FailingDiskDuringAWin", {1}, {{5, {"eio", "Android", 0}}}},
    {"ShortWritesThenAFullDisk", {1}, {{5, {"short", "Android", 1000}}}},
    {"ShortWritesThatFinish", {1}, {{5, {"short", "Android", 1 << 20}}}},
    // The primary cannot be opened at all during a win.
    {"PrimaryCannotBeOpened", {1}, {{5, {"open", ".ada"}}}},
    {"BackupCannotBeOpened", {1}, {{5, {"open", ".bin"}}}},
    {"MarkerCannotBeWritten", {1}, {{5, {"enospc", "preferences", 0}}}},
    {"MarkerWriteKilled", {1, 5}, {{2, {"kill", "preferences", 5}}, {3, {"kill", ".ada", 0}}}},
    {"FullDiskThenCrash", {1}, {{5, {"enospc", ".ada", 0}}, {6, {"kill", ".bin", 0}}, {7, {"kill", ".ada", 0}}}},
};

INSTANTIATE_TEST_SUITE_P(Table, SaveFaultSequence, ::testing::ValuesIn(sequences),
                         [](const auto& info) { return std::string(info.param.name); });

// A bounded seeded search: three runs under random faults after two clean wins.
class SaveFaultSearch : public SaveFaults, public ::testing::WithParamInterface<unsigned> {};

Fault randomFault(std::mt19937& random) {
    static const char* modes[] = {"kill", "kill", "enospc", "eio", "short", "open"};
    static const char* matches[] = {".ada", ".bin", "Android", "preferences"};
    static const long afters[] = {0, 1, 100, 1000, 1805, 1806, 2500, 4000};
    Fault fault;
    fault.mode = modes[random() % std::size(modes)];
    fault.match = matches[random() % std::size(matches)];
    fault.after = afters[random() % std::size(afters)];
    fault.skip = long(random() % 3);
    return fault;
}

TEST_P(SaveFaultSearch, KeepsTheSavedProgress) {
    std::mt19937 random(GetParam());
    win(1);
    win(5);
    for (int run = 0; run < 3; ++run) {
        winUnder(2 + int(random() % 6), randomFault(random));
        if (HasFatalFailure()) return;
    }
    expectProgressKept();
}

INSTANTIATE_TEST_SUITE_P(Seeds, SaveFaultSearch, ::testing::Range(0u, 24u));

}  // namespace

namespace {

// A failed save is said on standard error of a headless run, with the reason.
TEST_F(SaveFaults, AFailedSaveIsToldWithItsReason) {
    const struct {
        Fault fault;
        const char* reason;
    } cases[] = {
        {{"enospc", "Android", 0}, "No space left on device"},
        {{"eio", ".bin", 0}, "Input/output error"},
        {{"open", ".ada"}, "Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault.describe());
        const Outcome outcome = play(2, c.fault);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_NE(outcome.err.find(std::string(toldFailure) + ": "), std::string::npos) << outcome.err;
        EXPECT_NE(outcome.err.find(c.reason), std::string::npos) << outcome.err;
    }
}

// A folder named like the preferences file: the first run's save cannot set
// the marker, and the run says so on standard error.
TEST_F(SaveFaults, AFolderInPlaceOfThePreferencesIsToldAtTheFirstRun) {
    std::filesystem::create_directory(data.file("preferences.json"));
    const Outcome outcome = play(1);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_NE(outcome.err.find(std::string(toldFailure) + ": the save marker could not be stored"), std::string::npos)
        << outcome.err;
}

}  // namespace
