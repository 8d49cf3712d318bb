/*
 * Splits drawing a sprite into find and draw, so a caller can look at what was found before it
 * sets its transform, as UiRenderer does to keep art pieces square.
 */
#include "platform/sdl/SpriteDrawer.h"

#include "platform/system/Log.h"

namespace tw::sdl {

SpriteDrawer::SpriteDrawer(Painter& painter, SpriteImages& images, const ArtCatalog& catalog)
    : painter_(painter), images_(images), catalog_(catalog) {}

SpriteDrawer::Found SpriteDrawer::find(std::string_view sprite) {
    ArtName name = ArtCatalog::parseName(sprite);
    Found found;
    found.level = name.level;
    found.art = catalog_.find(name.base);
    // The catalogue is asked for the base name without its level, but the image lookup gets the
    // whole name as the scene wrote it.
    if (!found.art) found.image = images_.find(sprite);
    return found;
}

void SpriteDrawer::draw(const Found& found, std::string_view sprite, ArtStyle style) {
    style.level = found.level;
    if (found.art) {
        found.art->draw(painter_, style);
        return;
    }
    if (found.image) {
        painter_.image(found.image, {-0.5f, -0.5f, 1, 1}, {0, 0, 1, 1}, style.tint);
        return;
    }
    if (reported_.emplace(sprite).second) {
        Log::warning("No art piece or image assets/sprites/" + std::string(sprite) + ".png for sprite \"" +
                     std::string(sprite) + "\"");
    }
    painter_.fillRect({-0.5f, -0.5f, 1, 1}, style.tint);
}

}  // namespace tw::sdl
