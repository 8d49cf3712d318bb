// Before paying, a player sees what they are about to build: with a palette
// entry chosen, the pointer over a free spot shows the tower's range ring and
// its numbers and price, red when it cannot be paid; it follows the purse and
// the chosen kind while the pointer stays; nothing shows without a choice, off
// the spot, or once the tower is built there.
#include "GameRun.h"
#include "tests/support/TempDirectory.h"

#include "core/player_stats.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/EffectBoard.h"
#include "towers/nodes.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

const nodes& firstFreeSpot() {
    for (GameObject* o : Engine::current().objects())
        if (const nodes* spot = o->isPrototype() ? nullptr : o->GetComponent<nodes>(); spot && !spot->isLocked && spot->isEmpty())
            return *spot;
    throw std::runtime_error("no free spot");
}

TEST(BuildPreview, AChosenTowerShowsItsRangeAndNumbersOverAFreeSpotBeforePaying) {
    const TempDirectory scratch("build-preview");
    GameRun run(scratch.dir());
    run.start("jan_22_3");
    run.frames(3);
    const nodes& spot = firstFreeSpot();
    const Vec2 over = Input::screenPointOf(spot.transform().position());
    const Vec2 off = over + Vec2{0, 400};  // the palette below the map
    const auto hover = [&](Vec2 at) {
        Input::pointerMove(at);
        run.frames(1);
    };

    hover(over);
    EXPECT_FALSE(EffectBoard::preview()) << "nothing chosen";
    hover(off);
    Input::pressKey("q");
    run.frames(2);
    const int coins = player_stats::Money;
    hover(over);
    ASSERT_TRUE(EffectBoard::preview());
    const EffectBoard::Preview shown = *EffectBoard::preview();
    EXPECT_EQ(shown.title, "Slipper");
    EXPECT_FLOAT_EQ(shown.range, 3.5f);
    EXPECT_TRUE(shown.affordable);
    EXPECT_NE(shown.numbers.find("Range 3.5\n"), std::string::npos) << shown.numbers;
    EXPECT_TRUE(shown.numbers.ends_with("Costs 100 Ant Coins")) << shown.numbers;
    EXPECT_EQ(player_stats::Money, coins);
    hover(off);
    EXPECT_FALSE(EffectBoard::preview());

    player_stats::Money = 10;
    hover(over);
    ASSERT_TRUE(EffectBoard::preview());
    EXPECT_FALSE(EffectBoard::preview()->affordable);
    player_stats::Money = 1000;  // a kill pays while the pointer stays
    run.frames(1);
    EXPECT_TRUE(EffectBoard::preview()->affordable);
    Input::pressKey("w");
    run.frames(2);
    EXPECT_EQ(EffectBoard::preview()->title, "Boot");
    Input::tap(over);
    run.frames(2);
    EXPECT_FALSE(spot.isEmpty());
    EXPECT_FALSE(EffectBoard::preview()) << "the spot is taken";
}

}  // namespace
}  // namespace tw
