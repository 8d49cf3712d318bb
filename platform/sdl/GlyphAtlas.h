#pragma once
// Texture pages holding rendered glyph bitmaps side by side, so a whole line
// of text is drawn from one texture in one batch. Glyphs are packed in
// shelves (rows); a full page opens the next one.

#include <SDL.h>

#include <vector>

namespace tw::sdl {

struct AtlasSlot {
    SDL_Texture* page = nullptr;
    SDL_Rect pixels{};  // where the bitmap sits on the page
};

class GlyphAtlas {
public:
    static constexpr int pageSize = 1024;

    explicit GlyphAtlas(SDL_Renderer* renderer);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Copies the surface (any format) into the atlas. A bitmap larger than a
    // page or a failed texture upload yields a slot without a page.
    AtlasSlot insert(SDL_Surface* bitmap);
    std::size_t pageCount() const { return pages_.size(); }

private:
    bool reserve(int w, int h, SDL_Rect& out);
    bool openPage();

    SDL_Renderer* renderer_;
    std::vector<SDL_Texture*> pages_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace tw::sdl
