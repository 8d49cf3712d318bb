/*
 * Exercises ArtCatalog as a registry from names to drawing callbacks, together with its parser for
 * sprite names. Pieces are drawn through a small SoftwareCanvas, and a counter captured by the
 * registered lambda shows whether the callback really ran.
 */
#include "platform/sdl/ArtCatalog.h"

#include <gtest/gtest.h>

#include <tuple>

#include "SoftwareCanvas.h"

namespace tw::sdl {
namespace {

// The catalogue starts empty: the backend knows no piece of its own.
TEST(ArtCatalog, DrawsWhatIsRegisteredAndAnswersUnknownNames) {
    ArtCatalog catalog;
    int drawn = 0;
    catalog.add("piece", [&](Painter&, const ArtStyle&) { ++drawn; });
    SoftwareCanvas canvas{8, 8};
    EXPECT_TRUE(catalog.draw(canvas.painter(), "piece", {}));
    EXPECT_FALSE(catalog.draw(canvas.painter(), "no_such_piece", {}));
    EXPECT_EQ(drawn, 1);
}

TEST(ArtCatalog, FindsTheBeamOfAPieceElseTheDefault) {
    ArtCatalog catalog;
    EXPECT_EQ(catalog.defaultBeam(), nullptr);
    catalog.addBeam("shooter", [](Painter&, Vec2, Vec2, float, const Rgba&, float) {});
    catalog.setDefaultBeam([](Painter&, Vec2, Vec2, float, const Rgba&, float) {});
    EXPECT_NE(catalog.beamOf("shooter"), nullptr);
    // A miss answers null even though a default beam is set, so the caller has to fall back to
    // defaultBeam() itself.
    EXPECT_EQ(catalog.beamOf("other"), nullptr);
    EXPECT_NE(catalog.defaultBeam(), nullptr);
}

TEST(ArtCatalog, ReadsTheUpgradeLevelAfterAColon) {
    // A suffix that is absent, empty or not a number gives level 1, and the base loses the colon
    // either way.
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
