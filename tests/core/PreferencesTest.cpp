// The preferences store and the real file layer under it.

#include "CoreTest.h"
#include "tests/support/TempDirectory.h"


#include <cerrno>
#include <filesystem>
#include <fstream>

namespace {

// Checks that preferences carry over from one store object to the next, that damaged files and
// failed writes are handled, and that the real file layer reports the expected errors. The
// PreferencesStore tests run on in-memory files, where a test can plant contents or make a chosen
// operation fail. The PosixFileSystem tests use a temporary directory on disk. The two helpers
// convert between text and the bytes the file layer deals in.
std::string text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

}  // namespace

class PreferencesStore : public CoreTest {};

TEST_F(PreferencesStore, KeepsStringsAndIntegersAcrossRuns) {
    preferences->setString("stat", "saving");
    preferences->setInt("QualityI", 3);
    preferences->setInt("RangeColor", -7);
    preferences->deleteKey("RangeColor");

    // A second store over the same files must get its values from the file, so these checks fail
    // if a setter changed only memory.
    const tw::Preferences next(files, dataDir);
    EXPECT_EQ(next.getString("stat"), "saving");
    EXPECT_EQ(next.getInt("QualityI"), 3);
    EXPECT_FALSE(next.hasKey("RangeColor"));
    EXPECT_EQ(next.getInt("RangeColor", 5), 5);
    // A value of the other type counts as absent: the stored 3 does not become text, and the
    // caller's default comes back.
    EXPECT_EQ(next.getString("QualityI", "other type"), "other type");
    EXPECT_EQ(next.getInt("stat", 1), 1);
}

TEST_F(PreferencesStore, ADamagedFileIsLoggedAndReplacedOnTheNextChange) {
    // The length 9 keeps the zero byte inside the third string, where the constructor would
    // otherwise stop: two bytes plus seven letters.
    const std::string contents[] = {"{\"stat\": \"sav", "[1, 2]", std::string("\xFF\x00garbage", 9)};
    for (const std::string& content : contents) {
        SCOPED_TRACE(content);
        files.putFile(preferencesFile, bytesOf(content));
        tw::Log::clear();
        tw::Preferences damaged(files, dataDir);
        EXPECT_TRUE(tw::Log::contains("Preferences file /data/preferences.json is damaged"));
        EXPECT_EQ(damaged.getString("stat", "first"), "first");
        EXPECT_TRUE(damaged.setInt("QualityI", 2));
        EXPECT_EQ(tw::Preferences(files, dataDir).getInt("QualityI"), 2);
    }
}

TEST_F(PreferencesStore, AFailedWriteKeepsThePreviousValue) {
    preferences->setString("stat", "bsaving");
    // Operations are counted from zero after this mark, so 3 means the fourth one.
    files.mark();
    files.failAt(3, ENOSPC);  // after looking at both names and creating the temporary: its write
    EXPECT_FALSE(preferences->setString("stat", "saving"));
    EXPECT_TRUE(tw::Log::contains("Cannot write preferences file /data/preferences.json: No space left on device"));
    // The refused value may show neither in memory nor, on the next line, in a store newly read
    // from the file.
    EXPECT_EQ(preferences->getString("stat"), "bsaving");
    EXPECT_EQ(tw::Preferences(files, dataDir).getString("stat"), "bsaving");
}

TEST(PosixFileSystem, WritesReplacesAndReadsRealFiles) {
    tw::FileSystem& system = tw::FileSystem::posix();
    TempDirectory directory;
    const std::string file = directory.file("save.bin");
    Bytes read;

    EXPECT_TRUE(system.read(file, read, 100).missing());
    ASSERT_TRUE(system.replaceFile(file, bytesOf("first")).ok());
    ASSERT_TRUE(system.replaceFile(file, bytesOf("second, longer")).ok());
    ASSERT_TRUE(system.read(file, read, 100).ok());
    EXPECT_EQ(text(read), "second, longer");
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));

    // The file holds 14 bytes, so a limit of 5 must give an error rather than a shortened result.
    const tw::FileResult tooLong = system.read(file, read, 5);
    EXPECT_EQ(tooLong.code, EFBIG);
    EXPECT_EQ(tooLong.error, "File too large");
    const tw::FileResult noDirectory = system.replaceFile(directory.file("gone/save.bin"), bytesOf("x"));
    EXPECT_TRUE(noDirectory.missing());
    EXPECT_EQ(noDirectory.error, "No such file or directory");
    EXPECT_EQ(system.read(directory.path(), read, 100).code, EINVAL);
    ASSERT_TRUE(system.remove(file).ok());
    EXPECT_TRUE(system.remove(file).missing());
}

TEST(PosixFileSystem, PreferencesLiveInTheDataDirectory) {
    TempDirectory directory;
    tw::Preferences(tw::FileSystem::posix(), directory.path()).setString("stat", "bsaving");
    std::ifstream in(directory.file("preferences.json"));
    EXPECT_EQ(nlohmann::json::parse(in), nlohmann::json({{"stat", "bsaving"}}));
    EXPECT_EQ(tw::Preferences(tw::FileSystem::posix(), directory.path()).getString("stat"), "bsaving");
}
