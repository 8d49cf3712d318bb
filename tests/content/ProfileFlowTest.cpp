// A player buys a profile picture, saves it with a frame and sees the pair on
// their card: in the menu, in a level (0.6 s after it starts) and after
// starting the program again; `tartwall save show` says so too. Esc closes the
// profile panel.
#include "ContentTest.h"
#include "GameRun.h"

#include "core/SaveCli.h"
#include "core/player_stats.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

namespace tw {
namespace {

using ps = player_stats;

const std::string panel = "Canvas/ProfilePanel";
const std::string win = panel + "/Window/";

std::string sprite(const std::string& path) { return GameRun::find(path).GetComponent<Image>()->sprite; }

// What `tartwall save show FILE` prints.
std::string saveShow(const std::filesystem::path& file) {
    std::string path = file.string();
    char command[] = "save", action[] = "show";
    char* argv[] = {command, action, path.data()};
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(runSaveCommand(3, argv, in, out, err), 0) << err.str();
    return out.str();
}

class ProfileFlowTest : public ContentTest<> {
protected:
    // The first run looks for a save file that is not there yet.
    bool tolerated(const LogLine& line) const override { return line.text == "Error"; }
    void openMenu(GameRun& game) {
        game.start("main_1");
        game.frames(3);
        if (GameRun::shown("Canvas/FirstRun")) game.tap("Canvas/FirstRun/Window/Play");
    }
};

TEST_F(ProfileFlowTest, ABoughtPictureSavedWithAFrameShowsOnTheCardEverywhereAndAfterARestart) {
    {
        GameRun game(data);
        openMenu(game);
        ps::Cupcakes = 25;
        game.tap("Canvas/TopBar/Card");
        ASSERT_TRUE(GameRun::shown(panel));
        game.tap(win + "Pictures/I_6");
        game.tap(win + "Buy");
        EXPECT_EQ(ps::Cupcakes, 5);
        EXPECT_TRUE(ps::purchasedImgOfcoin);
        game.tap(win + "Frames/F_1");
        game.tap(win + "Save");
        EXPECT_EQ(sprite("Canvas/TopBar/Card"), "I_6");
        EXPECT_EQ(sprite("Canvas/TopBar/Card/Frame"), "F_1");
        Input::pressKey("escape");
        game.frames(2);
        EXPECT_FALSE(GameRun::shown(panel));

        game.tap("Canvas/SeasonCard/Jan/Levels/L1");
        ASSERT_TRUE(game.waitForScene("jan_22_1"));
        game.frames(3);
        EXPECT_EQ(sprite("Canvas/PlayerCard"), "I_0") << "the card waits 0.6 s";
        game.frames(40);
        EXPECT_EQ(sprite("Canvas/PlayerCard"), "I_6");
        EXPECT_EQ(sprite("Canvas/PlayerCard/Frame"), "F_1");
    }  // quit
    GameRun again(data);
    again.start("main_1");
    again.frames(5);
    EXPECT_EQ(ps::currentImgSprite, 6);
    EXPECT_EQ(sprite("Canvas/TopBar/Card"), "I_6");
    EXPECT_EQ(sprite("Canvas/TopBar/Card/Frame"), "F_1");

    const auto shown = nlohmann::json::parse(saveShow(data / "Android_dependencies.ada"));
    EXPECT_EQ(shown["currentImgSprite"], 6);
    EXPECT_EQ(shown["currentFrameSprite"], 1);
    EXPECT_EQ(shown["purchasedImgOfcoin"], true);
}

}  // namespace
}  // namespace tw
