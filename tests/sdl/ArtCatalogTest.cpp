#include "platform/sdl/ArtCatalog.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "SoftwareCanvas.h"
#include "platform/sdl/TowerArt.h"

namespace tw::sdl {
namespace {

const Pixel background{0x40, 0x40, 0x40, 255};

// Every piece draws something, and keeps to its unit square (glows may
// spill a little), so a renderer can size and place pieces by their box.
TEST(ArtCatalog, EveryPieceDrawsWithinItsUnitSquare) {
    std::set<std::string> names;
    for (const auto& entry : ArtCatalog::standard().entries()) {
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

TEST(ArtCatalog, HasEveryTowerKindAndAnswersUnknownNames) {
    for (TowerKind kind : TowerArt::kinds) {
        std::string name = "tower_" + std::string(TowerArt::name(kind));
        EXPECT_NE(ArtCatalog::standard().find(name), nullptr) << name;
        EXPECT_EQ(TowerArt::fromName(TowerArt::name(kind)), kind);
    }
    EXPECT_FALSE(TowerArt::fromName("Slipper").has_value());
    SoftwareCanvas canvas{8, 8};
    EXPECT_FALSE(ArtCatalog::standard().draw(canvas.painter(), "no_such_piece", {}));
}

TEST(ArtCatalog, ReadsTheUpgradeLevelAfterAColon) {
    const std::tuple<const char*, const char*, int> cases[] = {
        {"tower_boot:2", "tower_boot", 2}, {"tower_boot", "tower_boot", 1}, {"tower_mag:x", "tower_mag", 1},
        {"tower_mag:", "tower_mag", 1},    {"ant", "ant", 1}};
    for (auto [sprite, base, level] : cases) {
        ArtName name = ArtCatalog::parseName(sprite);
        EXPECT_EQ(name.base, base) << sprite;
        EXPECT_EQ(name.level, level) << sprite;
    }
}

}  // namespace
}  // namespace tw::sdl
