// The effect board keeps what the window draws over the world for as long as
// each effect runs, never more than its capacity, and the one build preview.
#include "platform/render/EffectBoard.h"
#include "tests/platform/EngineFixture.h"

namespace tw::test {
namespace {

class EffectBoardTest : public EngineTest {
protected:
    ~EffectBoardTest() override { EffectBoard::resetToDefaults(); }
    Engine engine;
};

TEST_F(EffectBoardTest, EffectsRunTheirDurationAndTheOldestGiveWayWhenFull) {
    EffectBoard::play({.piece = "short", .duration = 0.1f});
    EffectBoard::play({.piece = "long", .duration = 1});
    engine.frame(0.05f);
    ASSERT_EQ(EffectBoard::live().size(), 2u);
    EXPECT_NEAR(EffectBoard::progressOf(EffectBoard::live()[0]), 0.5f, 1e-3f);
    engine.frame(0.1f);
    ASSERT_EQ(EffectBoard::live().size(), 1u);
    EXPECT_EQ(EffectBoard::live()[0].piece, "long");

    for (std::size_t i = 0; i < EffectBoard::capacity; ++i) EffectBoard::play({.piece = std::to_string(i)});
    ASSERT_EQ(EffectBoard::live().size(), EffectBoard::capacity);
    EXPECT_EQ(EffectBoard::live().front().piece, "0");  // "long" gave way
}

TEST_F(EffectBoardTest, OnePreviewAtATime) {
    EXPECT_FALSE(EffectBoard::preview());
    EffectBoard::showPreview({.range = 2, .title = "A"});
    EffectBoard::showPreview({.range = 3, .title = "B"});
    ASSERT_TRUE(EffectBoard::preview());
    EXPECT_EQ(EffectBoard::preview()->title, "B");
    EffectBoard::hidePreview();
    EXPECT_FALSE(EffectBoard::preview());
}

}  // namespace
}  // namespace tw::test
