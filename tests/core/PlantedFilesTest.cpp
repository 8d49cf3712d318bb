// Links, FIFOs and folders planted in a real data directory under the names
// the game writes and reads: nothing outside the directory is touched, a
// FIFO never blocks, and a save that cannot be made says why. Every planted
// link points at a file inside the test's own temporary directory.

#include "CoreTest.h"
#include "tests/support/TempDirectory.h"
#include "core/SaveCli.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

enum class Planted { Link, Fifo, Folder };

// Only a link uses the victim. The ASSERT leaves just this helper, so after a failed mkfifo the
// failure is recorded but the calling test goes on.
void plant(Planted what, const std::string& path, const std::string& victim) {
    switch (what) {
        case Planted::Link: fs::create_symlink(victim, path); break;
        case Planted::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
        case Planted::Folder: fs::create_directory(path); break;
    }
}

const char* nameOf(Planted what) {
    return what == Planted::Link ? "link" : what == Planted::Fifo ? "FIFO" : "folder";
}

// A file that cannot be opened reads as an empty string, so comparing with the expected text also
// notices a victim that was deleted.
std::string contentOf(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class PlantedFiles : public ::testing::Test {
protected:
    // The player state, updater and log are static and outlive a test, so they are reset here to
    // keep one test from affecting the next.
    void SetUp() override {
        tw::player_stats::resetToDefaults();
        tw::Updater::resetToDefaults();
        tw::Log::clear();
        fs::create_directory(data);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement.
        std::ofstream(victim) << "precious";
    }

    // Kept out of SetUp() because the tests plant their files first and then attach to a directory
    // that already contains them.
    void attach() {
        preferences = std::make_unique<tw::Preferences>(tw::FileSystem::posix(), data);
        tw::Ssystem::attach(tw::FileSystem::posix(), *preferences, data);
    }

    // Declared first because the two paths below are built from it. The victim lies beside the
    // data directory, not in it, so clearing that directory leaves it in place.
    TempDirectory directory;
    const std::string data = directory.file("data");
    const std::string victim = directory.file("victim.txt");
    std::unique_ptr<tw::Preferences> preferences;
};

}  // namespace

TEST_F(PlantedFiles, ASaveNeverWritesThroughAPlantedNameAndSaysWhyItFailed) {
    const struct {
        const char* name;
        bool saves;  // a stale temporary is cleared away; a planted save file or store is refused
    } names[] = {
        {"Android_dependencies.ada", false}, {"AndroidDependencies.bin", false}, {"preferences.json", false},
        {"Android_dependencies.ada.tmp", true}, {"AndroidDependencies.bin.tmp", true}, {"preferences.json.tmp", true},
    };
    for (const auto& name : names) {
        // Six names and three kinds make 18 rounds, each with one planted entry in an otherwise
        // empty directory.
        for (const Planted what : {Planted::Link, Planted::Fifo, Planted::Folder}) {
            SCOPED_TRACE(std::string(nameOf(what)) + " as " + name.name);
            // remove_all deletes a symlink itself and does not follow it, so the victim keeps its
            // content between rounds.
            fs::remove_all(data);
            fs::create_directory(data);
            const std::string path = data + "/" + name.name;
            plant(what, path, victim);
            attach();
            // Cleared after attaching, so the checks below see only what the save itself logs.
            tw::Log::clear();
            tw::player_stats::Cupcakes = 31;
            // A planted folder cannot be unlinked, so a temporary's name taken by one stops the save too.
            const bool expected = name.saves && what != Planted::Folder;
            // Six of the 18 rounds expect success: the three temporary names, each planted as a
            // link or a FIFO.
            EXPECT_EQ(tw::Ssystem::saveLocally(), expected);
            EXPECT_EQ(contentOf(victim), "precious");
            EXPECT_EQ(tw::Log::contains("Progress could not be saved: "), !expected);
            // The exact reason is checked only for the real file names. A folder under a temporary
            // name must also stop the save, but its wording is left open.
            if (!expected && !name.saves) {
                EXPECT_TRUE(tw::Log::contains("not a regular file"));
            }
        }
    }
}

TEST_F(PlantedFiles, AFifoOrLinkNamedLikeASaveIsRefusedAtOnceWhenRead) {
    for (const Planted what : {Planted::Link, Planted::Fifo}) {
        SCOPED_TRACE(nameOf(what));
        fs::remove_all(data);
        fs::create_directory(data);
        for (const char* name : {"/Android_dependencies.ada", "/AndroidDependencies.bin", "/preferences.json"})
            plant(what, data + name, victim);
        // Opening a FIFO to read would block for ever: a hang here (the test
        // runner's time-out) is the fault this case looks for.
        tw::Updater::resetToDefaults();
        attach();
        EXPECT_EQ(tw::Updater::loadAtProgramStart(), tw::Updater::StartLoad::FirstRun);
        EXPECT_TRUE(tw::Log::contains("not a regular file"));

        std::string words[] = {"save", "show", data + "/Android_dependencies.ada"};
        char* argv[] = {words[0].data(), words[1].data(), words[2].data()};
        std::istringstream in;
        std::ostringstream out, err;
        EXPECT_EQ(tw::runSaveCommand(3, argv, in, out, err), 1);
        EXPECT_THAT(err.str(), ::testing::HasSubstr("not a regular file"));
        EXPECT_EQ(contentOf(victim), "precious");
    }
}

// The writer refuses what the reader would refuse: a record larger than the
// largest save file the game reads.
TEST_F(PlantedFiles, SaveWriteRefusesARecordTheGameCouldNotRead) {
    auto json = nlohmann::ordered_json::parse(fixtureText("fresh.json"));
    const std::string target = directory.file("big.ada");
    // One name of 1000 bytes and one of 2 MiB (2097152 bytes). The check below compares the name's
    // length alone with the limit, although the whole record is somewhat larger, so a length just
    // under the limit would not suit this test.
    for (const std::size_t length : {std::size_t(1000), std::size_t(2) << 20}) {
        SCOPED_TRACE(length);
        json["Pname"] = std::string(length, 'x');
        std::string words[] = {"save", "write", target};
        char* argv[] = {words[0].data(), words[1].data(), words[2].data()};
        std::istringstream in(json.dump());
        std::ostringstream out, err;
        const int written = tw::runSaveCommand(3, argv, in, out, err);
        std::string readWords[] = {"save", "show", target};
        char* readArgv[] = {readWords[0].data(), readWords[1].data(), readWords[2].data()};
        std::ostringstream shown, readErr;
        const int read = tw::runSaveCommand(3, readArgv, in, shown, readErr);
        // The two commands must agree: what was written can be shown, and what was refused leaves
        // nothing that can be shown.
        EXPECT_EQ(written == 0, read == 0) << err.str() << readErr.str();
        EXPECT_EQ(written == 0, length < tw::Structure::maxFileBytes) << err.str();
        // Removing a file that is not there is no error, so this also works after a refused write.
        fs::remove(target);
    }
}
