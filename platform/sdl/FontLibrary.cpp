/*
 * Opens fonts by face and pixel size on demand, and turns text into placed glyphs, measured sizes
 * and wrapped lines. The calls build on each other: wrap measures candidate lines, measure reads
 * the end of a layout, and layout takes its glyphs from the per-size cache that glyph fills. All
 * layouts share the buffer placed_, so a returned line holds only until the next call of layout,
 * measure or wrap.
 */
#include "platform/sdl/FontLibrary.h"

#include <algorithm>

#include "platform/system/Log.h"
#include "platform/sdl/Utf8.h"

namespace tw::sdl {

FontLibrary::FontLibrary(SDL_Renderer* renderer, FontFiles files)
    : files_(std::move(files)), atlas_(renderer) {
    if (TTF_Init() != 0) Log::error(std::string("Cannot start the font renderer: ") + TTF_GetError());
}

// The fonts have to be closed before TTF_Quit shuts the library down.
FontLibrary::~FontLibrary() {
    for (auto& [key, sized] : fonts_) {
        if (sized.font) TTF_CloseFont(sized.font);
    }
    TTF_Quit();
}

FontLibrary::SizedFont* FontLibrary::font(FontFace face, int pixelSize) {
    // Clamping before the key is built lets sizes 256 and 300 share one entry.
    pixelSize = std::clamp(pixelSize, smallestSize, largestSize);
    auto key = std::make_pair(face, pixelSize);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second.font ? &found->second : nullptr;
    const auto& path = face == FontFace::Bold ? files_.bold : files_.regular;
    // The entry is made before opening, so a failed font stays cached as null and is not tried
    // again. Map nodes do not move, so the returned pointer survives later insertions.
    SizedFont& sized = fonts_[key];
    sized.font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!sized.font) {
        bool& reported = reportedMissing_[face == FontFace::Bold ? 1 : 0];
        if (!reported) Log::error("Cannot open font " + path.string() + ": " + TTF_GetError());
        reported = true;
        return nullptr;
    }
    TTF_SetFontHinting(sized.font, TTF_HINTING_LIGHT);
    return &sized;
}

const Glyph& FontLibrary::glyph(SizedFont& sized, char32_t codepoint) {
    auto found = sized.glyphs.find(codepoint);
    if (found != sized.glyphs.end()) return found->second;
    Glyph g;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(sized.font, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0) {
        g.advance = static_cast<float>(advance);
        // The rendered bitmap starts at the leftmost ink or at the pen, whichever is further left.
        g.offsetX = static_cast<float>(std::min(0, minX));
        // Glyphs without ink keep only their advance and take no atlas space.
        if (maxX > minX && codepoint != U' ') {
            SDL_Surface* bitmap = TTF_RenderGlyph32_Blended(sized.font, codepoint, SDL_Color{255, 255, 255, 255});
            g.slot = atlas_.insert(bitmap);
            SDL_FreeSurface(bitmap);
        }
    }
    return sized.glyphs.emplace(codepoint, g).first->second;
}

const std::vector<PlacedGlyph>& FontLibrary::layout(std::string_view utf8, FontFace face, int pixelSize) {
    placed_.clear();
    SizedFont* sized = font(face, pixelSize);
    if (!sized) return placed_;
    float pen = 0;
    char32_t previous = 0;
    for (char32_t cp : decodeUtf8(utf8)) {
        // Replaced before kerning and lookup, so spacing fits the glyph actually drawn.
        if (!TTF_GlyphIsProvided32(sized->font, cp)) cp = U'?';
        if (previous) pen += static_cast<float>(TTF_GetFontKerningSizeGlyphs32(sized->font, previous, cp));
        const Glyph& g = glyph(*sized, cp);
        placed_.push_back({&g, {pen + g.offsetX, 0}});
        pen += g.advance;
        previous = cp;
    }
    return placed_;
}

Vec2 FontLibrary::measure(std::string_view utf8, FontFace face, int pixelSize) {
    const auto& line = layout(utf8, face, pixelSize);
    // Taking the offset back out recovers the last pen position: a glyph at 38 with offset -2 and
    // advance 9 ends the line at 38 + 2 + 9 = 49.
    float width = line.empty() ? 0 : line.back().topLeft.x - line.back().glyph->offsetX + line.back().glyph->advance;
    return {width, lineHeight(face, pixelSize)};
}

float FontLibrary::lineHeight(FontFace face, int pixelSize) {
    SizedFont* sized = font(face, pixelSize);
    // Without a font the requested size stands in, so lines still have a height.
    return sized ? static_cast<float>(TTF_FontLineSkip(sized->font)) : static_cast<float>(pixelSize);
}

std::vector<std::string> FontLibrary::wrap(std::string_view utf8, FontFace face, int pixelSize, float maxWidth) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Using <= gives empty text one empty line, and text ending in a line break a last empty line.
    while (start <= utf8.size()) {
        std::size_t end = utf8.find('\n', start);
        std::string_view paragraph = utf8.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (paragraph.ends_with('\r')) paragraph.remove_suffix(1);  // a CR LF break is one break, not a glyph
        std::string line;
        std::size_t pos = 0;
        while (pos <= paragraph.size()) {
            std::size_t space = paragraph.find(' ', pos);
            std::string_view word = paragraph.substr(pos, space == std::string_view::npos ? std::string_view::npos : space - pos);
            std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
            // The test for an empty line lets an overlong word through whole. If "one two"
            // measures 90 and "one two six" 130, a limit of 100 pushes "one two" and starts the
            // next line with "six".
            if (!line.empty() && measure(candidate, face, pixelSize).x > maxWidth) {
                lines.push_back(line);
                line = std::string(word);
            } else {
                line = candidate;
            }
            if (space == std::string_view::npos) break;
            pos = space + 1;
        }
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

// Counts glyphs without a bitmap too, and a character once per face and size it was used at.
std::size_t FontLibrary::cachedGlyphCount() const {
    std::size_t count = 0;
    for (const auto& [key, sized] : fonts_) count += sized.glyphs.size();
    return count;
}

}  // namespace tw::sdl
