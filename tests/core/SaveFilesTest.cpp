// The two save files and the marker: program-start loading by the marker,
// the fallback to the other file, the first run, and failed writes.

#include "CoreTest.h"
#include "tests/support/LoggedErrors.h"

#include <cerrno>
#include <optional>

namespace {

using StartLoad = tw::Updater::StartLoad;

// EXPECT_TRUE does not stop the test, so a fixture that fails to decode is reported with its error
// text and the record is still returned to the caller.
tw::Structure decoded(const Bytes& bytes) {
    tw::Structure record;
    std::string error;
    EXPECT_TRUE(tw::Structure::decode(bytes, record, error)) << error;
    return record;
}

// Cuts the content to its first half, rounded down: 101 bytes become 50. The parameter is a copy,
// so the caller's fixture stays whole and can still serve as the expected content.
Bytes damaged(Bytes bytes) {
    bytes.resize(bytes.size() / 2);
    return bytes;
}

bool logged(const std::string& text) { return tw::Log::contains(text); }

}  // namespace

class SaveFiles : public CoreTest {};

TEST_F(SaveFiles, FirstRunWritesBothFilesWithTheDefaults) {
    EXPECT_EQ(restart(), StartLoad::FirstRun);
    EXPECT_TRUE(logged("First game session."));
    tw::expectNoLoggedErrors();
    EXPECT_EQ(files.file(primaryFile), fixtureBytes("fresh.bin"));
    EXPECT_EQ(files.file(backupFile), fixtureBytes("fresh.bin"));
    // "bsaving" is what a completed save leaves behind, and it sends the next start to the primary
    // file first.
    EXPECT_EQ(marker(), "bsaving");
    EXPECT_EQ(restart(), StartLoad::Primary);
}

TEST_F(SaveFiles, ProgramStartChoosesTheFileByTheMarkerAndFallsBackToTheOther) {
    const Bytes progressed = fixtureBytes("progressed.bin");
    const Bytes other = fixtureBytes("empty-name.bin");
    // A record read from a file is passed through loadedState before it is compared, because a
    // load does not bring back everything the file holds: the level counters stay at 0.
    const tw::Structure defaults = loadedState(decoded(fixtureBytes("fresh.bin")));
    const struct {
        const char* what;
        // "bsaving" or no marker at all tries the primary file first, "saving" the backup; the
        // other file is the fallback. A marker with neither file present gives NothingLoaded, not
        // a first run.
        std::optional<std::string> marker;
        std::optional<Bytes> primary, backup;
        StartLoad outcome;
        std::optional<Bytes> loaded;  // none: the defaults stay
        const char* logLine;
    } cases[] = {
        {"complete save", "bsaving", progressed, other, StartLoad::Primary, progressed, "Loaded the primary save file"},
        {"primary cut short", "saving", damaged(other), progressed, StartLoad::Backup, progressed,
         "Loaded the backup save file"},
        {"preferences wiped", std::nullopt, progressed, other, StartLoad::Primary, progressed, "Loaded the primary"},
        {"primary missing", "bsaving", std::nullopt, progressed, StartLoad::Backup, progressed,
         "Loaded the backup save file /data/AndroidDependencies.bin instead of the primary one: there is no file "
         "/data/Android_dependencies.ada"},
        {"backup damaged", "saving", progressed, damaged(other), StartLoad::Primary, progressed,
         "Loaded the primary save file /data/Android_dependencies.ada instead of the backup one: "
         "/data/AndroidDependencies.bin is not a valid save"},
        {"wiped, primary damaged", std::nullopt, damaged(other), progressed, StartLoad::Backup, progressed,
         "instead of the primary one"},
        {"both damaged", "bsaving", damaged(other), damaged(progressed), StartLoad::NothingLoaded, std::nullopt,
         "Neither save file could be loaded"},
        {"neither file", "saving", std::nullopt, std::nullopt, StartLoad::NothingLoaded, std::nullopt,
         "Neither save file could be loaded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty file system for each case, so that no save file from the case before can serve
        // as the fallback.
        files = MemoryFileSystem();
        newProcess();
        if (c.marker) preferences->setString("stat", *c.marker);
        if (c.primary) files.putFile(primaryFile, *c.primary);
        if (c.backup) files.putFile(backupFile, *c.backup);
        // Cleared after the setup, so that the messages checked below come from the restart.
        tw::Log::clear();

        EXPECT_EQ(restart(), c.outcome);
        // A default-constructed Structure takes its values from the live game state, so this
        // compares what the restart left in memory with the expected record.
        EXPECT_EQ(tw::Structure(), c.loaded ? loadedState(decoded(*c.loaded)) : defaults);
        EXPECT_TRUE(logged(c.logLine));
        EXPECT_FALSE(logged("First game session."));
        EXPECT_EQ(files.file(primaryFile), c.primary) << "a program start without a first run writes nothing";
    }
}

TEST_F(SaveFiles, LoadingRestoresEveryMemberButTheLevelCounters) {
    files.putFile(primaryFile, fixtureBytes("progressed.bin"));
    ASSERT_EQ(restart(), StartLoad::Primary);
    EXPECT_EQ(tw::player_stats::Cupcakes, 1234567);
    EXPECT_EQ(tw::player_stats::playerName, "Guest_48151623abc");
    EXPECT_TRUE(tw::player_stats::isGuest);
    EXPECT_EQ(tw::player_stats::restoreCount, 4);
    EXPECT_EQ(tw::player_stats::AllTimeAds, 999);
    EXPECT_EQ(tw::player_stats::sep_22_maxLevel, -3);
    EXPECT_EQ(tw::GmanagerState::WitsWinStreak, 2);
    EXPECT_EQ(tw::player_stats::currentLevel, 0) << "the file holds 9";
    EXPECT_EQ(tw::player_stats::builtsprays, 0) << "the file holds 4";
}

TEST_F(SaveFiles, AFailedLoadChangesNoField) {
    files.putFile(primaryFile, damaged(fixtureBytes("progressed.bin")));
    tw::player_stats::Cupcakes = 40;
    // Taken after Cupcakes became 40, a value that differs from the file's 1234567, so a load that
    // assigned some fields before failing would show up in the comparison.
    const tw::Structure before;
    EXPECT_FALSE(tw::Updater().Load("n"));
    EXPECT_EQ(tw::Structure(), before);
    EXPECT_TRUE(logged("/data/Android_dependencies.ada is not a valid save: at byte"));
}

TEST_F(SaveFiles, AFailedWriteIsLoggedAndStopsTheSave) {
    const struct {
        const char* what;
        const char* failingKind;
        // A rename is matched by both names, joined as "from -> to"; the other kinds by the path
        // of the temporary file they work on.
        std::string failingPath;
        int error;
        const char* logLine;
        // The marker turns to "saving" before the primary file is written, so a failure there
        // leaves "saving" and the next start takes the untouched backup. If writing the marker
        // itself fails, the old "bsaving" stays and the primary is still the old complete one.
        const char* markerAfter;
    } cases[] = {
        {"primary write", "write", std::string(primaryFile) + ".tmp", ENOSPC,
         "Cannot write save file /data/Android_dependencies.ada: No space left on device", "saving"},
        {"primary fsync", "sync", std::string(primaryFile) + ".tmp", EIO,
         "Cannot write save file /data/Android_dependencies.ada: Input/output error", "saving"},
        {"primary rename", "rename", std::string(primaryFile) + ".tmp -> " + primaryFile, EIO,
         "Cannot write save file /data/Android_dependencies.ada: Input/output error", "saving"},
        {"marker write", "write", std::string(preferencesFile) + ".tmp", ENOSPC,
         "Cannot write preferences file /data/preferences.json: No space left on device", "bsaving"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        files = MemoryFileSystem();
        newProcess();
        usePlayerState("progressed.bin");
        ASSERT_TRUE(tw::Ssystem::saveLocally());
        const Bytes backup = *files.file(backupFile);
        const Bytes primary = *files.file(primaryFile);
        // Makes the second save differ from the first, so old and new content can be told apart.
        tw::player_stats::Cupcakes = 5;
        // The rehearsal lists the operations of this save; the position of the first match is the
        // number at which the real save below is made to fail.
        const auto operations = rehearse([] { tw::Ssystem::saveLocally(); });
        const auto failing = std::find_if(operations.begin(), operations.end(), [&](const auto& operation) {
            return operation.kind == c.failingKind && operation.path == c.failingPath;
        });
        // Without a match the computed index would lie one past the last operation, and the
        // planned failure would miss the save.
        ASSERT_NE(failing, operations.end());
        // mark() restarts the numbering at 0 and drops earlier plans, so it has to come before
        // failAt().
        files.mark();
        files.failAt(std::size_t(failing - operations.begin()), c.error);
        tw::Log::clear();

        EXPECT_FALSE(tw::Ssystem::saveLocally());
        EXPECT_TRUE(logged(c.logLine));
        EXPECT_TRUE(logged("Progress could not be saved: "));
        EXPECT_EQ(marker(), c.markerAfter);
        EXPECT_EQ(files.file(primaryFile), primary) << "a failed write leaves the file as it was";
        EXPECT_EQ(files.file(backupFile), backup) << "the save stops at the failure";
        restart();
        EXPECT_EQ(tw::player_stats::Cupcakes, 1234567) << "the next start restores the complete old state";
    }
}

// A save that failed leaves the progress in memory, and the next save that
// succeeds writes it.
TEST_F(SaveFiles, TheNextSaveThatSucceedsWritesTheProgressWhoseSaveFailed) {
    usePlayerState("progressed.bin");
    ASSERT_TRUE(tw::Ssystem::saveLocally());
    tw::player_stats::Cupcakes = 5;
    const auto operations = rehearse([] { tw::Ssystem::saveLocally(); });
    const auto write = std::find_if(operations.begin(), operations.end(),
                                    [](const auto& operation) { return operation.kind == "write"; });
    ASSERT_NE(write, operations.end());
    files.mark();
    // The plan hits one operation number. No mark() follows, so the second save continues with
    // higher numbers and runs without a failure.
    files.failAt(std::size_t(write - operations.begin()), ENOSPC);
    EXPECT_FALSE(tw::Ssystem::saveLocally());
    EXPECT_EQ(tw::player_stats::Cupcakes, 5);
    EXPECT_TRUE(tw::Ssystem::saveLocally());
    // The restart reads the state back from the files, so the 5 below has to come from the second
    // save and not from memory.
    restart();
    EXPECT_EQ(tw::player_stats::Cupcakes, 5);
}
