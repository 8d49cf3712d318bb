// The `save show` and `save write` subcommands on real files.

#include "CoreTest.h"
#include "tests/support/TempDirectory.h"
#include "core/SaveCli.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Runs the save command in-process and checks its exit status, its two output streams and the
// files it leaves. Most tests go through runSave, which feeds text as standard input and returns
// everything the command produced as one CommandRun. The byte helpers plant and read back files
// without using the code under test. Fixtures come in pairs, a binary save and its JSON text, so
// showing and writing can each be checked against the other form.
struct CommandRun {
    int status;
    std::string out, err;
};

// The command takes mutable char pointers, as main does, so the words are kept in a local array
// that outlives the call. The count of 3 covers the subcommand word, the action and the file.
CommandRun runSave(const std::string& action, const std::string& file, const std::string& input = "") {
    std::string words[] = {"save", action, file};
    char* argv[] = {words[0].data(), words[1].data(), words[2].data()};
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = tw::runSaveCommand(3, argv, in, out, err);
    return {status, out.str(), err.str()};
}

Bytes fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields empty bytes, not an error, so a comparison with a
    // fixture then fails.
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void putFile(const std::string& path, const Bytes& bytes) {
    // The stream is a temporary: it closes at the end of this statement, so the bytes are in the
    // file before the caller goes on. Existing contents are replaced.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace

TEST(SaveCli, ShowPrintsEachFixtureAsItsJsonAndWriteReproducesIt) {
    TempDirectory directory;
    for (const std::string name : {"fresh", "progressed", "empty-name"}) {
        SCOPED_TRACE(name);
        const std::string bin = std::string(TW_TEST_DATA) + "/save/" + name + ".bin";
        const CommandRun shown = runSave("show", bin);
        EXPECT_EQ(shown.status, 0) << shown.err;
        EXPECT_EQ(shown.out, fixtureText(name + ".json"));

        const std::string written = directory.file(name + ".bin");
        // What show printed is fed back unchanged, so the byte comparison below proves that the
        // JSON form loses nothing of the save.
        const CommandRun wrote = runSave("write", written, shown.out);
        EXPECT_EQ(wrote.status, 0) << wrote.err;
        EXPECT_EQ(fileBytes(written), fixtureBytes(name + ".bin"));
    }
}

TEST(SaveCli, ShowRefusesWhatIsNotASaveNamingTheFile) {
    TempDirectory directory;
    const std::string damaged = directory.file("damaged.ada");
    Bytes bytes = fixtureBytes("fresh.bin");
    // The cut falls inside a string: 12 bytes reported at byte 298 would have to reach at least
    // byte 310, but only 300 are left.
    bytes.resize(300);
    putFile(damaged, bytes);

    const CommandRun cut = runSave("show", damaged);
    EXPECT_EQ(cut.status, 1);
    EXPECT_EQ(cut.out, "");
    EXPECT_THAT(cut.err, ::testing::HasSubstr(damaged + " is not a valid save: at byte 298: a string of 12 bytes runs past the end"));
    const CommandRun missing = runSave("show", directory.file("none.ada"));
    EXPECT_EQ(missing.status, 1);
    EXPECT_THAT(missing.err, ::testing::HasSubstr(directory.file("none.ada") + ": No such file or directory"));
}

TEST(SaveCli, WriteRefusesABadMemberAndWritesNothing) {
    TempDirectory directory;
    const std::string target = directory.file("save.ada");
    // The target starts as a valid save that differs from the fresh one used for input, so even a
    // successful write of unwanted data would be noticed.
    putFile(target, fixtureBytes("progressed.bin"));
    // Builds a fresh save's JSON with one member changed, added or removed. A discarded value is
    // the signal to remove it. The ordered type keeps the other members in their original order.
    const auto withMember = [](const std::string& name, const nlohmann::ordered_json& value) {
        auto json = nlohmann::ordered_json::parse(fixtureText("fresh.json"));
        if (value.is_discarded()) json.erase(name);
        else json[name] = value;
        return json.dump();
    };
    const struct {
        const char* what;
        std::string input;
        const char* message;
    } cases[] = {
        {"missing member", withMember("TotalAds", nlohmann::ordered_json::value_t::discarded), "member 'TotalAds' is missing"},
        {"wrong type", withMember("CupCakes", true), "member 'CupCakes' is Boolean, expected Int32"},
        {"name as a number", withMember("Pname", 5), "member 'Pname' is Int32, expected String"},
        {"outside Int32", withMember("restorC", 4294967296), "member 'restorC' is the number 4294967296, not a whole number"},
        {"fraction", withMember("tapUpgs", 1.5), "member 'tapUpgs' is the number 1.5"},
        {"array", withMember("playedTut", nlohmann::ordered_json::array()), "member 'playedTut' is an array"},
        {"unknown member", withMember("cheat", 1), "member 'cheat' is not part of the record"},
        {"not an object", "[1, 2]", "must be a JSON object"},
        {"not JSON", "{\"oct_21_maxLevel\": ", "standard input is not valid JSON"},
    };
    // All cases share one target that is not reset in between. The number 4294967296 is 2 to the
    // power 32, so it is whole but too large for an Int32.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CommandRun run = runSave("write", target, c.input);
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.err, ::testing::HasSubstr(c.message));
        EXPECT_EQ(fileBytes(target), fixtureBytes("progressed.bin")) << "nothing is written";
    }
    // A refused record must not leave the temporary file of a replacement behind either.
    EXPECT_FALSE(std::filesystem::exists(target + ".tmp"));
}

TEST(SaveCli, UsesTheStandardStreamsAndRefusesOtherUsage) {
    std::string words[] = {"save", "show", std::string(TW_TEST_DATA) + "/save/fresh.bin"};
    char* argv[] = {words[0].data(), words[1].data(), words[2].data()};
    std::ostringstream out, err;
    // This overload writes to the process's own streams, so their buffers are swapped for local
    // ones. They must be put back before out and err are destroyed, or the global streams would
    // point at dead buffers.
    std::streambuf* const realOut = std::cout.rdbuf(out.rdbuf());
    std::streambuf* const realErr = std::cerr.rdbuf(err.rdbuf());
    const int shown = tw::runSaveCommand(3, argv);
    // With a count of 2 the file name is out of view, which makes this a usage error. Its status
    // is 2, while a bad file or bad input gives 1.
    const int unknown = tw::runSaveCommand(2, argv);
    std::cout.rdbuf(realOut);
    std::cerr.rdbuf(realErr);

    EXPECT_EQ(shown, 0);
    EXPECT_EQ(out.str(), fixtureText("fresh.json"));
    EXPECT_EQ(unknown, 2);
    EXPECT_THAT(err.str(), ::testing::HasSubstr("usage: tartwall save show FILE"));
}
