// A player buys a profile picture, saves it with a frame and sees the pair on
// their card: in the menu, in a level (0.6 s after it starts) and after
// starting the program again; `tartwall save show` says so too. Esc closes the
// profile panel. Every shipped level carries the card.
#include "ContentTest.h"
#include "GameRun.h"

#include "core/ProfileItems.h"
#include "core/SaveCli.h"
#include "core/player_stats.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tw {
namespace {

using ps = player_stats;

const std::string panel = "Canvas/ProfilePanel";
// Ends in a slash, so control names are appended directly. It is built from panel, which must stay
// defined above it.
const std::string win = panel + "/Window/";

// The object must carry an Image: the component is dereferenced unchecked.
std::string sprite(const std::string& path) { return GameRun::find(path).GetComponent<Image>()->sprite; }

// What `tartwall save show FILE` prints.
std::string saveShow(const std::filesystem::path& file) {
    std::string path = file.string();
    // argv needs writable char pointers, hence arrays instead of literals; path is a local copy
    // that stays alive through the call.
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
        // Only a first run greets with this panel, so the tap depends on it being shown.
        if (GameRun::shown("Canvas/FirstRun")) game.tap("Canvas/FirstRun/Window/Play");
    }
};

TEST_F(ProfileFlowTest, ABoughtPictureSavedWithAFrameShowsOnTheCardEverywhereAndAfterARestart) {
    {
        GameRun game(data);
        openMenu(game);
        // Enough for one purchase with a remainder to check: the picture costs 20, so 25 leaves 5.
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
        // At 60 frames a second these 3 frames are 0.05 s, well before the card updates; the 40
        // further down bring the total to about 0.72 s, just past the 0.6 s wait.
        game.frames(3);
        EXPECT_EQ(sprite("Canvas/PlayerCard"), "I_0") << "the card waits 0.6 s";
        game.frames(40);
        EXPECT_EQ(sprite("Canvas/PlayerCard"), "I_6");
        EXPECT_EQ(sprite("Canvas/PlayerCard/Frame"), "F_1");
    }  // quit
    // Constructing a new run resets the statics, so the picture and frame checked below can only
    // come from the data directory. The block above ends first, so the two runs never overlap.
    GameRun again(data);
    again.start("main_1");
    again.frames(5);
    EXPECT_EQ(ps::currentImgSprite, 6);
    EXPECT_EQ(sprite("Canvas/TopBar/Card"), "I_6");
    EXPECT_EQ(sprite("Canvas/TopBar/Card/Frame"), "F_1");

    // Reads the save file through the command instead of the game's state. The file holds numbers
    // where the card has sprite names: 6 for I_6 and 1 for F_1.
    const auto shown = nlohmann::json::parse(saveShow(data / "Android_dependencies.ada"));
    EXPECT_EQ(shown["currentImgSprite"], 6);
    EXPECT_EQ(shown["currentFrameSprite"], 1);
    EXPECT_EQ(shown["purchasedImgOfcoin"], true);
}

nlohmann::json readJson(const std::filesystem::path& file) {
    // A file that can't be opened leaves the parser with no input, so the extraction throws and
    // the test fails there.
    nlohmann::json value;
    std::ifstream(file) >> value;
    return value;
}

// Looks at the list's direct elements only and returns the first match, or null. The pointer
// refers into the list, so the parsed document must outlive it.
const nlohmann::json* named(const nlohmann::json& list, const std::string& name) {
    for (const auto& o : list)
        if (o.value("name", "") == name) return &o;
    return nullptr;
}

const nlohmann::json* fieldsOf(const nlohmann::json& object, const std::string& type) {
    const auto behaviours = object.find("behaviours");
    if (behaviours == object.end()) return nullptr;
    // A behaviour of the right type but without fields is passed over, so null covers a missing
    // list, type or fields alike.
    for (const auto& b : *behaviours)
        if (b.value("type", "") == type && b.contains("fields")) return &b.at("fields");
    return nullptr;
}

template <std::size_t N>
std::vector<std::string> ids(const std::array<ProfileItem, N>& items) {
    // Keeps the order of the items, which the vector comparisons below check along with the names.
    std::vector<std::string> names;
    for (const ProfileItem& item : items) names.emplace_back(item.id);
    return names;
}

// Every level of the build list shows the player's card from its player object's sprite lists.
TEST(ProfileCard, EveryShippedLevelHasThePlayersCardAndTheSpriteLists) {
    const auto scenes = readJson(TW_ASSET_DIR "/build.json")["scenes"].get<std::vector<std::string>>();
    for (const std::string& scene : scenes) {
        if (scene == "main_1") continue;
        SCOPED_TRACE(scene);
        const nlohmann::json level = readJson(std::string(TW_ASSET_DIR "/scenes/") + scene + ".json");
        const nlohmann::json* canvas = named(level["objects"], "Canvas");
        // Null is carried from one lookup to the next, so the single assertion on updater covers a
        // missing canvas, card or behaviour. That assertion ends the whole test, leaving later
        // scenes unchecked, while the EXPECT lines let the loop go on.
        const nlohmann::json* card = canvas ? named(canvas->at("children"), "PlayerCard") : nullptr;
        const nlohmann::json* updater = card ? fieldsOf(*card, "playerProfileUpdater") : nullptr;
        ASSERT_TRUE(updater);
        EXPECT_EQ(updater->at("PS"), "Player");
        const nlohmann::json* player = named(level["objects"], "Player");
        const nlohmann::json* stats = player ? fieldsOf(*player, "player_stats") : nullptr;
        ASSERT_TRUE(stats);
        // The empty default turns a missing sprite list into a failed comparison instead of an
        // exception.
        EXPECT_EQ(stats->value("AllImgSprites", std::vector<std::string>{}), ids(profilePictures));
        EXPECT_EQ(stats->value("AllFrameSprites", std::vector<std::string>{}), ids(profileFrames));
    }
}

}  // namespace
}  // namespace tw
