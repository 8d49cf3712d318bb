#pragma once
// The fonts of the program at every pixel size in use, with each glyph
// rendered once into a shared atlas and reused from then on.

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sdl/GlyphAtlas.h"
#include "platform/sdl/Vec2.h"

namespace tw::sdl {

enum class FontFace { Regular, Bold };

struct FontFiles {
    std::filesystem::path regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::filesystem::path bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

struct Glyph {
    AtlasSlot slot;       // no page: nothing to draw (space, missing glyph)
    float offsetX = 0;    // bitmap left edge relative to the pen
    float advance = 0;
};

// One glyph placed on a line: bitmap top-left in pixels relative to the
// line's top-left.
struct PlacedGlyph {
    const Glyph* glyph;
    Vec2 topLeft;
};

class FontLibrary {
public:
    static constexpr int smallestSize = 4;
    static constexpr int largestSize = 256;

    FontLibrary(SDL_Renderer* renderer, FontFiles files = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Width and height in pixels of one line at a pixel size.
    Vec2 measure(std::string_view utf8, FontFace face, int pixelSize);
    float lineHeight(FontFace face, int pixelSize);
    // The glyphs of one line, left to right, kerned.
    const std::vector<PlacedGlyph>& layout(std::string_view utf8, FontFace face, int pixelSize);
    // Splits text at spaces (and at explicit line breaks) into lines no wider
    // than maxWidth pixels; a single word wider than that gets its own line.
    std::vector<std::string> wrap(std::string_view utf8, FontFace face, int pixelSize, float maxWidth);

    std::size_t cachedGlyphCount() const;

private:
    struct SizedFont {
        TTF_Font* font = nullptr;
        std::unordered_map<char32_t, Glyph> glyphs;
    };
    SizedFont* font(FontFace face, int pixelSize);
    const Glyph& glyph(SizedFont& font, char32_t codepoint);

    FontFiles files_;
    GlyphAtlas atlas_;
    std::map<std::pair<FontFace, int>, SizedFont> fonts_;
    std::vector<PlacedGlyph> placed_;
    bool reportedMissing_[2] = {false, false};
};

}  // namespace tw::sdl
