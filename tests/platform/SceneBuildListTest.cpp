/*
 * Loads scene lists from JSON files and checks the mapping between names and indices, and the
 * errors for unusable lists. Most inputs are written to the temporary directory first, because the
 * loader takes a path; one test reads the project's own list instead. Failures are expected as
 * SceneError, with the file's path in the message.
 */
#include "platform/scene/BuildList.h"
#include "platform/scene/SceneError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tw {
namespace {

// The unnamed stream closes at the end of its statement, so the text is on disk before the path is
// returned. Reusing a name overwrites the earlier file.
std::filesystem::path writeTemp(const std::string& name, const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() / ("tw_buildlist_" + name + ".json");
    std::ofstream(path) << text;
    return path;
}

TEST(SceneBuildList, GivesIndicesInFileOrder) {
    const BuildList list = BuildList::load(writeTemp("ok", R"({"scenes": ["main_1", "level_1", "multi_1"]})"));
    EXPECT_EQ(list.size(), 3);
    EXPECT_EQ(list.indexOf("main_1"), 0);
    EXPECT_EQ(list.indexOf("multi_1"), 2);
    // The two lookups report a miss differently: indexOf gives -1, nameAt gives an empty optional.
    EXPECT_EQ(list.indexOf("nope"), -1);
    EXPECT_EQ(list.nameAt(1), "level_1");
    EXPECT_EQ(list.nameAt(3), std::nullopt);
    EXPECT_EQ(list.nameAt(-1), std::nullopt);
}

TEST(SceneBuildList, TheShippedListStartsWithTheMainMenu) {
    const BuildList list = BuildList::load(std::filesystem::path(__FILE__).parent_path() / "../../assets/build.json");
    EXPECT_EQ(list.nameAt(0), "main_1");
}

TEST(SceneBuildList, RejectsBadFilesNamingTheFileAndTheProblem) {
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"syntax", R"({"scenes": [)", "not valid JSON"},
        {"noscenes", R"({"levels": []})", "non-empty array \"scenes\""},
        {"empty", R"({"scenes": []})", "non-empty array \"scenes\""},
        {"number", R"({"scenes": ["main_1", 3]})", "scene 1: expected a scene name, got integer"},
        {"twice", R"({"scenes": ["main_1", "main_1"]})", "scene 'main_1' is listed twice"},
        {"escape", R"({"scenes": ["main_1", "../../outside/escaped"]})",
         "scene 1: '../../outside/escaped' is not a valid scene name"},
        {"absolute", R"({"scenes": ["/etc/passwd"]})", "scene 0: '/etc/passwd' is not a valid scene name"},
        {"hidden", R"({"scenes": [".hidden"]})", "'.hidden' is not a valid scene name"},
        {"long", R"({"scenes": [")" + std::string(5000, 'a') + R"("]})",
         "a scene name of 5000 characters is too long (at most 100)"},
    };
    // The case name also names the temporary file. Entries are counted from 0, so a bad second
    // entry is reported as scene 1.
    for (const Case& c : cases) {
        const auto path = writeTemp(c.name, c.text);
        try {
            BuildList::load(path);
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const SceneError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(path.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
    }
    EXPECT_THROW(BuildList::load("/nonexistent/build.json"), SceneError);
}

}  // namespace
}  // namespace tw
