#pragma once
// Small symbols for the HUD and menus: the Ant Coin, the Cakes currency
// (a cupcake), a heart for lives and a star.

#include "art/ArtTypes.h"

namespace tw::art {

class IconArt {
public:
    static void drawCoin(Painter& p, const ArtStyle& style);
    static void drawHeart(Painter& p, const ArtStyle& style);
    static void drawStar(Painter& p, const ArtStyle& style);
};

}  // namespace tw::art
