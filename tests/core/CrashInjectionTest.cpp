// Power cuts and failing calls at every step of a local save. A save runs on
// a disk holding a complete older state; it is cut at every file operation,
// at every byte of every write, and each write not yet made durable is then
// written, dropped or replaced by garbage. The next program start must
// restore the complete old state or the complete new one, never the defaults
// and never a mix, and saving must work again afterwards.

#include "CoreTest.h"

#include <cerrno>
#include <random>

namespace {

using StartLoad = tw::Updater::StartLoad;

struct CutPoint {
    std::size_t operation;
    std::size_t bytesWritten;  // of a write: how much of it reached the cache
};

}  // namespace

class CrashInjection : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Old and new names have the same length, so a file mixing old and
        // new bytes would still decode and show up as a mix.
        usePlayerState("progressed.bin");
        tw::player_stats::playerName = "Guest_11111111aaa";
        ASSERT_TRUE(tw::Ssystem::saveLocally());
        oldState = loadedState(tw::Structure());
        oldDisk = files;

        tw::Structure next = oldState;
        next.Pname = "Guest_22222222bbb";
        next.CupCakes = 7;
        next.oct_21_maxLevel = 22;
        next.hascoineboost = false;
        next.purchasedGoldenFrameSimple = false;
        next.witsWinS = 3;
        newState = loadedState(next);
        ASSERT_NE(oldState, newState);
    }

    // Starts the save of the new state on the old disk with `plan` applied to it.
    void saveNewStateWith(const std::function<void()>& plan) {
        files = oldDisk;
        newProcess();
        loadedState(newState);
        files.mark();
        plan();
        try {
            tw::Ssystem::saveLocally();
        } catch (const MemoryFileSystem::SimulatedCrash&) {
        }
    }

    // After the power cut: the next start must restore one complete state, and saving must work.
    void expectOneCompleteState(unsigned seed, int& oldSeen, int& newSeen) {
        std::mt19937 random(seed);
        files.powerCut(random);
        const StartLoad outcome = restart();
        ASSERT_TRUE(outcome == StartLoad::Primary || outcome == StartLoad::Backup);
        const tw::Structure restored;
        ASSERT_TRUE(restored == oldState || restored == newState) << "neither the old nor the new state";
        (restored == oldState ? oldSeen : newSeen)++;

        tw::player_stats::Cupcakes = 99;
        ASSERT_TRUE(tw::Ssystem::saveLocally());
        restart();
        ASSERT_EQ(tw::player_stats::Cupcakes, 99);
    }

    std::vector<CutPoint> cutPoints() {
        std::vector<CutPoint> points;
        const auto operations = rehearse([this] {
            loadedState(newState);
            tw::Ssystem::saveLocally();
        });
        operationKinds.clear();
        for (const auto& operation : operations) operationKinds.push_back(operation.kind);
        for (std::size_t i = 0; i < operations.size(); ++i) {
            points.push_back({i, 0});
            if (operations[i].kind == "write")
                for (std::size_t bytes = 1; bytes < operations[i].size; ++bytes) points.push_back({i, bytes});
        }
        return points;
    }

    tw::Structure oldState, newState;
    MemoryFileSystem oldDisk;
    std::vector<std::string> operationKinds;
};

TEST_F(CrashInjection, APowerCutAnywhereInASaveKeepsTheOldOrTheNewStateWhole) {
    const std::vector<CutPoint> points = cutPoints();
    int oldSeen = 0, newSeen = 0;
    for (const CutPoint& point : points) {
        for (unsigned seed = 0; seed < 3; ++seed) {
            SCOPED_TRACE("operation " + std::to_string(point.operation) + ", byte " +
                         std::to_string(point.bytesWritten) + ", seed " + std::to_string(seed));
            saveNewStateWith([&] { files.crashAt(point.operation, point.bytesWritten); });
            expectOneCompleteState(seed * 7919 + unsigned(point.operation) * 31 + unsigned(point.bytesWritten), oldSeen,
                                   newSeen);
            if (HasFatalFailure()) return;
        }
    }
    EXPECT_GT(points.size(), 3000u) << "every byte of both save files and of both marker writes";
    EXPECT_GT(oldSeen, 0);
    EXPECT_GT(newSeen, 0);
}

TEST_F(CrashInjection, AFailingCallAnywhereInASaveStopsItAndKeepsAWholeState) {
    int oldSeen = 0, newSeen = 0;
    for (const CutPoint& point : cutPoints()) {
        // Looking at a name or reading a file back is no step of the write.
        const std::string kind = operationKinds[point.operation];
        if (point.bytesWritten != 0 || kind == "kind" || kind == "read") continue;
        for (unsigned seed = 0; seed < 3; ++seed) {
            SCOPED_TRACE("operation " + std::to_string(point.operation) + ", seed " + std::to_string(seed));
            tw::Log::clear();
            saveNewStateWith([&] { files.failAt(point.operation, EIO); });
            EXPECT_TRUE(tw::Log::contains("Input/output error"));
            expectOneCompleteState(seed + unsigned(point.operation) * 131, oldSeen, newSeen);
            if (HasFatalFailure()) return;
        }
    }
    EXPECT_GT(oldSeen, 0);
}

// Sequences: a save meets a fault (a power cut at any step, or a failing
// step the program survives); after a cut the program starts again, and
// then the next save meets a second fault, followed by a power cut and a
// start. Whatever happened, the start restores one complete state, never
// the defaults, and never an older state than the last save that succeeded.
namespace {

struct Fault {
    enum Kind { Crash, Fail } kind;
    std::size_t operation;
    std::size_t bytesWritten = 0;  // of a crashing write
};

std::vector<Fault> faultsOf(const std::vector<MemoryFileSystem::Operation>& operations) {
    std::vector<Fault> faults;
    for (std::size_t i = 0; i < operations.size(); ++i) {
        const MemoryFileSystem::Operation& operation = operations[i];
        faults.push_back({Fault::Crash, i});
        if (operation.kind == "write") faults.push_back({Fault::Crash, i, operation.size / 2});
        if (operation.kind != "kind" && operation.kind != "read") faults.push_back({Fault::Fail, i});
    }
    return faults;
}

std::string describe(const Fault& fault) {
    return std::string(fault.kind == Fault::Crash ? "crash" : "ENOSPC") + " at operation " +
           std::to_string(fault.operation) + (fault.bytesWritten ? " after " + std::to_string(fault.bytesWritten) + " bytes" : "");
}

}  // namespace

class CrashSequences : public CrashInjection {
protected:
    // Saves the current player state with `fault` planned; true when the
    // save reported success, and `crashed` when the program stopped in it.
    bool saveWith(const Fault& fault, bool& crashed) {
        files.mark();
        if (fault.kind == Fault::Crash) files.crashAt(fault.operation, fault.bytesWritten);
        else files.failAt(fault.operation, ENOSPC);
        crashed = false;
        try {
            return tw::Ssystem::saveLocally();
        } catch (const MemoryFileSystem::SimulatedCrash&) {
            crashed = true;
            return false;
        }
    }

    std::vector<Fault> faultsOfSaving(const tw::Structure& state) {
        return faultsOf(rehearse([&] {
            loadedState(state);
            tw::Ssystem::saveLocally();
        }));
    }

    // The start after a power cut: it must restore a complete state of `allowed`.
    tw::Structure startAgain(unsigned seed, const std::vector<tw::Structure>& allowed) {
        std::mt19937 random(seed);
        files.powerCut(random);
        const StartLoad outcome = restart();
        EXPECT_TRUE(outcome == StartLoad::Primary || outcome == StartLoad::Backup) << "nothing could be loaded";
        const tw::Structure restored;
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), restored), allowed.end()) << "an unexpected state";
        return restored;
    }

    tw::Structure thirdState() const {
        tw::Structure third = newState;
        third.Pname = "Guest_33333333ccc";
        third.CupCakes = 9;
        return loadedState(third);
    }
};

TEST_F(CrashSequences, TwoFaultsInARowNeverLoseTheLastCompleteSave) {
    const tw::Structure third = thirdState();
    int sequences = 0;
    for (const Fault& first : faultsOfSaving(newState)) {
        files = oldDisk;
        newProcess();
        loadedState(newState);
        bool crashed = false;
        const bool firstSaved = saveWith(first, crashed);
        if (crashed) startAgain(unsigned(first.operation), {oldState, newState});
        if (HasFailure()) {
            ADD_FAILURE() << "after " << describe(first);
            return;
        }
        const MemoryFileSystem afterFirst = files;
        for (const Fault& second : faultsOfSaving(third)) {
            files = afterFirst;
            newProcess();
            loadedState(third);  // the player made more progress
            bool crashedAgain = false;
            const bool secondSaved = saveWith(second, crashedAgain);
            std::vector<tw::Structure> allowed = {third};
            if (!secondSaved) allowed.push_back(newState);
            if (!secondSaved && !firstSaved) allowed.push_back(oldState);
            startAgain(unsigned(second.operation) * 7 + 1, allowed);
            ++sequences;
            if (HasFailure()) {
                ADD_FAILURE() << describe(first) << (crashed ? " (killed)" : "") << ", then " << describe(second);
                return;
            }
        }
    }
    EXPECT_GT(sequences, 1000);
}
