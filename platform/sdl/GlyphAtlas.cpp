/*
 * Packs bitmaps left to right in rows on the newest page and uploads them as ARGB. The insert
 * method asks reserve for a place, which starts a new shelf or page as needed; earlier pages are
 * not searched again, so the upload targets pages_.back().
 */
#include "platform/sdl/GlyphAtlas.h"

#include <string>

#include "platform/system/Log.h"

namespace tw::sdl {
namespace {
constexpr int padding = 1;  // keeps linear filtering from bleeding between glyphs
}

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}

GlyphAtlas::~GlyphAtlas() {
    for (SDL_Texture* page : pages_) SDL_DestroyTexture(page);
}

bool GlyphAtlas::openPage() {
    SDL_Texture* page = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STATIC, pageSize, pageSize);
    if (!page) {
        Log::error(std::string("Cannot create a glyph texture: ") + SDL_GetError());
        return false;
    }
    // A new texture has undefined contents, and the padding between glyphs is not written later,
    // so it must start out transparent.
    std::vector<Uint32> clear(static_cast<std::size_t>(pageSize) * pageSize, 0);
    SDL_UpdateTexture(page, nullptr, clear.data(), pageSize * 4);
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(page, SDL_ScaleModeLinear);
    pages_.push_back(page);
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    return true;
}

bool GlyphAtlas::reserve(int w, int h, SDL_Rect& out) {
    if (w + padding > pageSize || h + padding > pageSize) return false;
    if (pages_.empty() && !openPage()) return false;
    if (shelfX_ + w + padding > pageSize) {  // next shelf
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    // Opening a page resets the shelf position, so the bitmap then lands at 0, 0.
    if (shelfY_ + h + padding > pageSize && !openPage()) return false;
    out = {shelfX_, shelfY_, w, h};
    shelfX_ += w + padding;
    // The tallest glyph sets the row height: heights 12 and 15 put the next shelf 16 pixels lower.
    shelfHeight_ = std::max(shelfHeight_, h + padding);
    return true;
}

AtlasSlot GlyphAtlas::insert(SDL_Surface* bitmap) {
    AtlasSlot slot;
    if (!bitmap || bitmap->w <= 0 || bitmap->h <= 0) return slot;
    SDL_Rect where;
    if (!reserve(bitmap->w, bitmap->h, where)) return slot;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(bitmap, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return slot;
    if (SDL_UpdateTexture(pages_.back(), &where, argb->pixels, argb->pitch) == 0) {
        slot.page = pages_.back();
        slot.pixels = where;
    }
    SDL_FreeSurface(argb);
    return slot;
}

}  // namespace tw::sdl
