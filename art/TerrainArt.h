#pragma once
// The ground: build spots (free and locked), path tiles and grass tiles.
// Tiles fill the whole unit square so neighbours join without seams.

#include "art/ArtTypes.h"

namespace tw::art {

class TerrainArt {
public:
    static void drawFreeSpot(Painter& p, const ArtStyle& style);
    static void drawLockedSpot(Painter& p, const ArtStyle& style);
    static void drawPath(Painter& p, const ArtStyle& style);
    static void drawGrass(Painter& p, const ArtStyle& style);
};

}  // namespace tw::art
