/*
 * Draws with Painter on a 100 x 100 software canvas and checks single pixels or the bounds of the
 * ink. Every test starts from a uniform grey, so a channel still at 0x40 means that nothing was
 * painted there. Reading the canvas flushes the painter first, so no test has to do so itself.
 */
#include "platform/sdl/Painter.h"

#include <gtest/gtest.h>

#include "SoftwareCanvas.h"

namespace tw::sdl {
namespace {

const Rgba grey = Rgba::hex(0x404040);
// Must stay the same colour as grey above: inkBounds() counts whatever differs from it as ink.
const Pixel greyPixel{0x40, 0x40, 0x40, 255};

class PainterTest : public ::testing::Test {
protected:
    SoftwareCanvas canvas{100, 100};
    Painter& p = canvas.painter();
    void SetUp() override { p.clear(grey); }
};

TEST_F(PainterTest, FillsACircleInsideItsRadiusOnly) {
    p.fillCircle({50, 50}, 20, Rgba{1, 0, 0, 1});
    Pixel centre = canvas.at(50, 50);
    EXPECT_EQ(centre.r, 255);
    EXPECT_EQ(centre.g, 0);
    Pixel inside = canvas.at(50 + 18, 50);
    EXPECT_EQ(inside.r, 255);
    Pixel outside = canvas.at(50 + 22, 50);
    EXPECT_EQ(outside.r, 0x40);
    // The distance from the centre is 16 * sqrt(2), about 22.6, which is beyond the radius of 20.
    Pixel corner = canvas.at(50 + 16, 50 + 16);  // outside the circle, inside its box
    EXPECT_EQ(corner.r, 0x40);
}

TEST_F(PainterTest, TransformTintAndAlphaApplyToEveryShape) {
    p.push();
    p.translate({70, 30});
    p.scale(2);
    p.tint(Rgba{1, 1, 1, 0.5f});
    // Translating before scaling puts the rectangle's centre at (70, 30) and doubles only its
    // size, so it spans x from 60 to 80.
    p.fillRect({-5, -5, 10, 10}, Rgba{0, 0, 1, 1});
    p.pop();
    p.fillRect({0, 0, 10, 10}, Rgba{0, 1, 0, 1});  // state restored after pop
    Pixel blended = canvas.at(70, 30);
    // Half-transparent blue over grey gives (255 + 64) / 2, about 159, in blue and 64 / 2 = 32 in
    // red.
    EXPECT_NEAR(blended.b, (255 + 0x40) / 2, 2);
    EXPECT_NEAR(blended.r, 0x40 / 2, 2);
    EXPECT_EQ(canvas.at(70 + 12, 30).b, 0x40);  // 2 x 5 units = 10 px half-width
    EXPECT_EQ(canvas.at(5, 5).g, 255);
}

TEST_F(PainterTest, GlowBrightensItsCentreAndFadesToNothing) {
    p.glow({50, 50}, 30, Rgba{1, 1, 1, 1});
    EXPECT_GT(canvas.at(50, 50).r, 0xF0);
    int mid = canvas.at(50 + 15, 50).r;
    EXPECT_GT(mid, 0x40);
    EXPECT_LT(mid, 0xF0);
    // One pixel past the radius the background must be untouched.
    EXPECT_EQ(canvas.at(50 + 31, 50).r, 0x40);
}

TEST_F(PainterTest, RoundCappedLineIsOneTranslucentShape) {
    // Overlapping caps would double the alpha where the line ends.
    p.line({20, 50}, {80, 50}, 10, Rgba{1, 1, 1, 0.5f});
    int middle = canvas.at(50, 50).r;
    // At x = 78 the line's body and a round cap of radius 5 about x = 80 cover the same pixel, so
    // blending them separately would make it brighter than the middle.
    int nearEnd = canvas.at(78, 50).r;
    EXPECT_EQ(middle, nearEnd);
    // Seven pixels off the axis, past the half-width of 5.
    EXPECT_EQ(canvas.at(50, 57).r, 0x40);
}

TEST_F(PainterTest, ClipKeepsDrawingInsideTheRectangle) {
    p.setClip(Rect{0, 0, 50, 100});
    p.fillRect({0, 0, 100, 100}, Rgba{1, 1, 1, 1});
    p.setClip(std::nullopt);
    EXPECT_EQ(canvas.at(25, 50).r, 255);
    EXPECT_EQ(canvas.at(75, 50).r, 0x40);
}

TEST_F(PainterTest, TextInksWithinItsMeasuredBox) {
    TextStyle style{.size = 20, .colour = Rgba{1, 1, 1, 1}};
    Vec2 size = p.measureText("Cake", 20);
    p.text("Cake", {10, 20}, style);
    SDL_Rect ink = canvas.inkBounds(greyPixel);
    ASSERT_GT(ink.w, 0);
    EXPECT_GE(ink.x, 10);
    EXPECT_GE(ink.y, 20);
    // The cast drops the fraction of the measured size, and the extra pixel makes up for it.
    EXPECT_LE(ink.x + ink.w, 10 + static_cast<int>(size.x) + 1);
    EXPECT_LE(ink.y + ink.h, 20 + static_cast<int>(size.y) + 1);
}

TEST_F(PainterTest, CentredTextBoxWrapsAndStaysInside) {
    TextStyle style{.size = 14, .colour = Rgba{1, 1, 1, 1}, .hAlign = HAlign::Centre, .vAlign = VAlign::Middle,
                    .wrap = true, .shrinkToFit = true};
    p.textBox({10, 10, 80, 80}, "Not enough money to build this tower", style);
    SDL_Rect ink = canvas.inkBounds(greyPixel);
    ASSERT_GT(ink.w, 0);
    EXPECT_GE(ink.x, 10);
    EXPECT_LE(ink.x + ink.w, 90);
    EXPECT_GE(ink.y, 10);
    EXPECT_LE(ink.y + ink.h, 90);
    EXPECT_GT(ink.h, 30);  // more than one line
}

}  // namespace
}  // namespace tw::sdl
