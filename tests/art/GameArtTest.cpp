// The game's art pieces: every kind of the tables has its pieces, and every
// piece draws inside its unit square.
#include "art/GameArt.h"

#include "SoftwareCanvas.h"
#include "art/ArtTypes.h"
#include "core/ProfileItems.h"
#include "enemies/AntKinds.h"
#include "towers/TowerKinds.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tw::art {
namespace {

using sdl::ArtCatalog;
using sdl::Pixel;
using sdl::SoftwareCanvas;

const Pixel background{0x40, 0x40, 0x40, 255};

class GameArtTest : public ::testing::Test {
protected:
    GameArtTest() { GameArt::registerInto(catalog); }
    ArtCatalog catalog;
};

// Every piece draws something, and keeps to its unit square (glows may
// spill a little), so a renderer can size and place pieces by their box.
TEST_F(GameArtTest, EveryPieceDrawsWithinItsUnitSquare) {
    std::set<std::string> names;
    for (const auto& entry : catalog.entries()) {
        EXPECT_TRUE(names.insert(entry.name).second) << "duplicate " << entry.name;
        SoftwareCanvas canvas{200, 200};
        Painter& p = canvas.painter();
        p.clear(Rgba::hex(0x404040));
        p.translate({100, 100});
        p.scale(100);  // the unit square spans pixels 50..150
        for (int level : {0, 3, 9}) entry.draw(p, {.time = 1.7f, .progress = 0.3f, .aim = 2.5f, .level = level});
        SDL_Rect ink = canvas.inkBounds(background, 24);
        EXPECT_GT(ink.w, 0) << entry.name;
        EXPECT_GE(ink.x, 25) << entry.name;
        EXPECT_GE(ink.y, 25) << entry.name;
        EXPECT_LE(ink.x + ink.w, 175) << entry.name;
        EXPECT_LE(ink.y + ink.h, 175) << entry.name;
    }
}

TEST_F(GameArtTest, EveryKindOfTheTablesHasItsPieces) {
    for (const AntKind& kind : antKinds) EXPECT_NE(catalog.find(kind.sprite), nullptr) << kind.name;
    for (const TowerKind& kind : towerKinds) {
        const std::string name = "tower_" + std::string(kind.name);
        for (const std::string& piece : {name, name + "_base", name + "_head"}) {
            EXPECT_NE(catalog.find(piece), nullptr) << piece;
            EXPECT_NE(catalog.beamOf(piece), nullptr) << piece;
        }
    }
    EXPECT_NE(catalog.defaultBeam(), nullptr);
    for (const ProfileItem& item : profilePictures) EXPECT_NE(catalog.find(std::string(item.id)), nullptr) << item.id;
    for (const ProfileItem& item : profileFrames) EXPECT_NE(catalog.find(std::string(item.id)), nullptr) << item.id;
}

// A beam of each look draws between its two points.
TEST_F(GameArtTest, TowerBeamsDrawBetweenTheirPoints) {
    for (const TowerKind& kind : towerKinds) {
        SoftwareCanvas canvas{200, 100};
        canvas.painter().clear(Rgba::hex(0x404040));
        (*catalog.beamOf("tower_" + std::string(kind.name) + "_head"))(canvas.painter(), {20, 50}, {180, 50}, 8,
                                                                        Rgba::hex(0xFFC040), 0.5f);
        SDL_Rect ink = canvas.inkBounds(background, 24);
        EXPECT_GT(ink.w, 100) << kind.name;
        EXPECT_GE(ink.x, 5) << kind.name;
    }
}

}  // namespace
}  // namespace tw::art
