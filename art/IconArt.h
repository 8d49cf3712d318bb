#pragma once
// Small symbols for the HUD and menus: the Ant Coin, the Cakes currency
// (a cupcake), a heart for lives, a star, a padlock on locked controls and
// a tick on won levels.

#include "art/ArtTypes.h"

namespace tw::art {

class IconArt {
public:
    static void drawCoin(Painter& p, const ArtStyle& style);
    static void drawHeart(Painter& p, const ArtStyle& style);
    static void drawStar(Painter& p, const ArtStyle& style);
    static void drawLock(Painter& p, const ArtStyle& style);
    static void drawTick(Painter& p, const ArtStyle& style);
};

}  // namespace tw::art
