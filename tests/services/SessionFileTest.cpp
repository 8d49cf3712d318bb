// The kept session: owner-only, bound to its server, never read or written
// through a planted link.

#include "services/account/SessionFile.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace tw;

namespace {

const Session session{"0123456789abcdef", {"uid-1", "ann@example.org", "Ann"}};

std::string contents(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SessionFileTest, KeepsTheSessionForItsServerOnlyAndOwnerOnly) {
    TempDirectory dir;
    const SessionFile file(dir.file("session.json"), "http://a:1");
    std::string error;
    ASSERT_TRUE(file.save(session, error)) << error;
    struct stat info{};
    ASSERT_EQ(stat(dir.file("session.json").c_str(), &info), 0);
    // The mask drops the file type bits of st_mode; 0600 is read and write for the owner and
    // nothing for anyone else.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_TRUE(file.load());
    EXPECT_EQ(file.load()->user, session.user);
    EXPECT_EQ(file.load()->token, session.token);
    EXPECT_FALSE(SessionFile(dir.file("session.json"), "http://b:1").load()) << "another server's session";
    file.remove();
    EXPECT_FALSE(file.load());
}

TEST(SessionFileTest, NeitherFollowsNorKeepsAPlantedLink) {
    TempDirectory dir;
    const std::string target = dir.file("elsewhere.txt");
    // The target names the same server as the SessionFile below, so a server mismatch cannot be
    // what makes load refuse it.
    std::ofstream(target) << R"({"server":"http://a:1","token":"t","uid":"u"})";
    ASSERT_EQ(symlink(target.c_str(), dir.file("session.json").c_str()), 0);
    const SessionFile file(dir.file("session.json"), "http://a:1");
    EXPECT_FALSE(file.load()) << "a link is no session";
    std::string error;
    ASSERT_TRUE(file.save(session, error)) << error;
    struct stat info{};
    // lstat looks at the entry itself; stat would follow a link and report a regular file even if
    // the link were still there.
    ASSERT_EQ(lstat(dir.file("session.json").c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    // The unchanged text shows that save replaced the link instead of writing through it.
    EXPECT_EQ(contents(target), R"({"server":"http://a:1","token":"t","uid":"u"})");
}

TEST(SessionFileTest, TreatsADamagedOrHugeFileAsNoSession) {
    TempDirectory dir;
    const SessionFile file(dir.file("session.json"), "http://a:1");
    // Text that is not JSON, 100000 spaces, and valid JSON whose top level is an array rather than
    // an object.
    for (const std::string& text : {std::string("{not json"), std::string(100000, ' '), std::string("[]")}) {
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before load reads it.
        std::ofstream(dir.file("session.json"), std::ios::trunc) << text;
        EXPECT_FALSE(file.load());
    }
}

}  // namespace
