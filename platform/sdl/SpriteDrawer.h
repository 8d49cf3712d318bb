#pragma once
// Draws a sprite by the name a scene gives it: a program-drawn art piece
// from the catalogue, else an image file from assets/sprites/. Either fills
// the painter's unit square (-0.5..0.5 on both axes). A name that is neither
// is reported once and drawn as a plain square in the tint colour, so a
// missing sprite shows where it is missing.

#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/sdl/ArtCatalog.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/SpriteImages.h"

namespace tw::sdl {

class SpriteDrawer {
public:
    struct Found {
        const ArtCatalog::Entry* art = nullptr;
        SDL_Texture* image = nullptr;
        int level = 1;
        bool known() const { return art || image; }
    };

    SpriteDrawer(Painter& painter, SpriteImages& images, const ArtCatalog& catalog = ArtCatalog::standard());

    Found find(std::string_view sprite);
    const ArtCatalog& catalog() const { return catalog_; }
    // `style.level` is replaced by the level in the name, if any.
    void draw(const Found& found, std::string_view sprite, ArtStyle style);

private:
    Painter& painter_;
    SpriteImages& images_;
    const ArtCatalog& catalog_;
    std::unordered_set<std::string> reported_;
};

}  // namespace tw::sdl
