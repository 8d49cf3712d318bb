// From the main menu's co-op button to the co-op level, with the scripted
// connectivity probe: the search box shows its states, a search without a
// connection loads nothing, and one with a connection reaches "multi_1",
// where the ally and the connection watch run and the level is played.
#include "GameRun.h"

#include "ally/multiPlayerManager_a.h"
#include "ally/multiPlayerSceneManager.h"
#include "level/Gmanager.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/system/Log.h"
#include "platform/time/Random.h"
#include "platform/ui/Text.h"
#include "services/probe/Connectivity.h"
#include "services/probe/ScriptedProbe.h"

#include <gtest/gtest.h>
#include <string_view>
#include <unistd.h>

namespace tw {
namespace {

namespace fs = std::filesystem;

constexpr const char* box = "Canvas/SearchBox";

class CoopFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::clear();
        fs::remove_all(data);
    }
    void TearDown() override {
        Connectivity::reset();
        fs::remove_all(data);
        for (const LogLine& line : Log::lines()) {
            if (line.text == "Error") continue;  // the first run finds no save file
            EXPECT_NE(line.level, LogLevel::Error) << line.text;
        }
    }

    void openMenu(GameRun& run) {
        Random::InitState(5);
        run.start("main_1");
        run.frames(2);
        run.tap("Canvas/FirstRun/Window/Play");
    }
    static std::string headline() { return GameRun::find("Canvas/SearchBox/Window/BigText").GetComponent<Text>()->text; }

    const fs::path data = fs::temp_directory_path() / ("tartwall-coop-flow-" + std::to_string(::getpid()));
};

TEST_F(CoopFlowTest, TheCoopButtonFindsAnAllyAndLoadsTheCoopLevel) {
    Connectivity::use(std::make_unique<ScriptedProbe>(ScriptedProbe::online()));
    GameRun run(data);
    openMenu(run);
    EXPECT_FALSE(GameRun::shown(box));
    run.tap("Canvas/Band/Coop");
    EXPECT_TRUE(GameRun::shown(box));
    EXPECT_EQ(headline(), "Searching for an ally...");
    ASSERT_TRUE(run.waitForScene("multi_1", 60 * 17));
    run.frames(60 * 5);
    ASSERT_TRUE(Gmanager::GMInstance);
    EXPECT_TRUE(Gmanager::GMInstance->lvlIsMultiPlayer_tovik);
    EXPECT_FALSE(multiPlayerSceneManager::lostConnection);
    const auto* ally = dynamic_cast<const multiPlayerManager_a*>(Gmanager::GMInstance->tovik.get());
    ASSERT_NE(ally, nullptr);
    EXPECT_EQ(ally->playerNodesWithTurs.size(), ally->AllNode.size());
}

TEST_F(CoopFlowTest, WithoutAConnectionTheSearchSaysSoAndStaysInTheMenu) {
    Connectivity::use(std::make_unique<ScriptedProbe>(ScriptedProbe::offline()));
    GameRun run(data);
    openMenu(run);
    run.tap("Canvas/Band/Coop");
    run.frames(3);
    EXPECT_EQ(headline(), "Please make sure you have an active internet connection!");
    run.tap("Canvas/SearchBox/Window/Button");
    EXPECT_FALSE(GameRun::shown(box));
    run.frames(60 * 16);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "main_1");
}

// Escape dismisses the search box as its button does: it cancels a search
// and closes the no-connection message, and asks nothing about quitting.
TEST_F(CoopFlowTest, EscapeClosesTheSearchBoxWhateverItSays) {
    const struct {
        ScriptedProbe probe;
        std::string_view headline;
    } cases[] = {{ScriptedProbe::online(), "Searching for an ally..."},
                 {ScriptedProbe::offline(), "Please make sure you have an active internet connection!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headline);
        fs::remove_all(data);
        Connectivity::use(std::make_unique<ScriptedProbe>(c.probe));
        GameRun run(data);
        openMenu(run);
        run.tap("Canvas/Band/Coop");
        run.frames(3);
        ASSERT_EQ(headline(), c.headline);
        Input::pressKey("escape");
        run.frames(2);
        EXPECT_FALSE(GameRun::shown(box));
        EXPECT_FALSE(GameRun::shown("Canvas/QuitConfirm"));
        run.frames(60 * 16);
        EXPECT_EQ(SceneManager::GetActiveScene().name, "main_1");
    }
}

// A connection lost in the level: "Reconnecting...", then back to the menu
// with the level lost.
TEST_F(CoopFlowTest, ALostConnectionInTheLevelReturnsToTheMenu) {
    Connectivity::use(std::make_unique<ScriptedProbe>(2));  // the search's two checks pass
    GameRun run(data);
    openMenu(run);
    run.tap("Canvas/Band/Coop");
    ASSERT_TRUE(run.waitForScene("multi_1", 60 * 17));
    run.frames(60 * 2);
    EXPECT_TRUE(multiPlayerSceneManager::lostConnection);
    EXPECT_EQ(GameRun::find("Canvas/SearchBox/Title").GetComponent<Text>()->text, "Reconnecting...");
    ASSERT_TRUE(run.waitForScene("main_1", 60 * 8));
}

}  // namespace
}  // namespace tw
