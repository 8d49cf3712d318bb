#pragma once
// The player's profile pictures and frames (core/ProfileItems.h): twelve
// round pictures (two ants, a cake, a champagne bottle, an ant in a
// christmas hat, a christmas tree, a coin, a pile of coins, an ant king, an
// ant in a mask, a milkshake and an ice cream) and three rings drawn on top
// of them (plain, purplish and golden).

#include "art/ArtTypes.h"

namespace tw::art {

class ProfileArt {
public:
    static void drawPicture(Painter& p, int picture, const ArtStyle& style);
    static void drawFrame(Painter& p, int frame, const ArtStyle& style);
};

}  // namespace tw::art
