#pragma once
// The cake the ants march on, seen from the front and a little above: a
// plate, two iced tiers with drips and a filling, sprinkles, a cherry and a
// lit candle. Also the cupcake that stands for the Cakes currency.

#include "art/ArtTypes.h"

namespace tw::art {

class CakeArt {
public:
    static void drawCake(Painter& p, const ArtStyle& style);
    static void drawCupcake(Painter& p, const ArtStyle& style);
};

}  // namespace tw::art
