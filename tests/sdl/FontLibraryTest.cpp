/*
 * Checks text measuring, glyph caching, line wrapping and the handling of absent font files. Most
 * tests use the font library inside a small software canvas, so no window is needed. Widths are
 * compared with SDL_ttf itself, and caching is observed through the number of stored glyphs.
 */
#include "platform/sdl/FontLibrary.h"

#include <gtest/gtest.h>

#include "SoftwareCanvas.h"
#include "platform/system/Log.h"

namespace tw::sdl {
namespace {

class FontLibraryTest : public ::testing::Test {
protected:
    // The canvas must be declared before the reference, since members are initialised in that
    // order and the library belongs to the canvas's painter. A new fixture per test also means an
    // empty glyph cache.
    SoftwareCanvas canvas{16, 16};
    FontLibrary& fonts = canvas.painter().fonts();
};

TEST_F(FontLibraryTest, MeasuresLikeTheFontRenderer) {
    for (const char* text : {"Ant Coins", "Insufficent Cakes to unlock!", "Sell for 37", "WAVE"}) {
        TTF_Font* reference = TTF_OpenFont(FontFiles{}.regular.c_str(), 24);
        ASSERT_NE(reference, nullptr);
        int w = 0, h = 0;
        TTF_SizeUTF8(reference, text, &w, &h);
        // Closed before the checks, so a failing one cannot leak the font.
        TTF_CloseFont(reference);
        Vec2 size = fonts.measure(text, FontFace::Regular, 24);
        EXPECT_NEAR(size.x, w, 2) << text;
    }
}

TEST_F(FontLibraryTest, RendersEachGlyphOnce) {
    fonts.layout("cake cake", FontFace::Bold, 18);
    std::size_t afterFirst = fonts.cachedGlyphCount();
    EXPECT_EQ(afterFirst, 5u);  // c, a, k, e and the space
    fonts.layout("acek", FontFace::Bold, 18);
    EXPECT_EQ(fonts.cachedGlyphCount(), afterFirst);
    fonts.layout("cake", FontFace::Bold, 19);  // another size is another font
    // The count covers all sizes together: 5 glyphs at size 18 plus c, a, k and e at size 19 make
    // 9.
    EXPECT_EQ(fonts.cachedGlyphCount(), afterFirst + 4);
}

TEST_F(FontLibraryTest, WrapsAtSpacesWithinTheWidth) {
    const char* text = "A heavy cannon that shoots deadly prjectiles, very slow shooting speed";
    auto lines = fonts.wrap(text, FontFace::Regular, 16, 150);
    ASSERT_GT(lines.size(), 2u);
    std::string joined;
    for (const auto& line : lines) {
        EXPECT_LE(fonts.measure(line, FontFace::Regular, 16).x, 150) << line;
        // Rejoining with single spaces must give the text back, which shows that a break uses up
        // exactly one space and loses no word.
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, text);
    EXPECT_EQ(fonts.wrap("one\ntwo", FontFace::Regular, 16, 1000).size(), 2u);
    // Spaces before the line feed stay, but the indentation after it is dropped.
    EXPECT_EQ(fonts.wrap("one \r\n        two", FontFace::Regular, 16, 1000),
              (std::vector<std::string>{"one ", "two"}))
        << "a carriage return before the line feed is no glyph";
    // A word wider than the box keeps its own line rather than vanishing.
    EXPECT_EQ(fonts.wrap("Supercalifragilistic", FontFace::Regular, 16, 20).front(), "Supercalifragilistic");
}

TEST(FontLibraryMissing, NamesTheMissingFileAndDrawsNothing) {
    // The log is shared between tests, so older lines must go before mentions are counted.
    Log::clear();
    SoftwareCanvas canvas{16, 16};
    FontLibrary fonts(canvas.renderer(), FontFiles{.regular = "/nonexistent/Regular.ttf", .bold = "/nonexistent/Bold.ttf"});
    EXPECT_TRUE(fonts.layout("text", FontFace::Regular, 12).empty());
    EXPECT_TRUE(fonts.layout("text", FontFace::Regular, 14).empty());
    EXPECT_TRUE(Log::contains("/nonexistent/Regular.ttf"));
    int mentions = 0;
    for (const auto& line : Log::lines()) mentions += line.text.find("Regular.ttf") != std::string::npos;
    EXPECT_EQ(mentions, 1);  // said once, not at every size or frame
}

}  // namespace
}  // namespace tw::sdl
