#pragma once
// Registers the game's art pieces into an art catalogue: one ant per ant
// kind, a tower (whole, base and head, with its beam) per tower kind, the
// cake, terrain, effects and icons. Throws std::logic_error when a kind of
// the tables (enemies/AntKinds.h, towers/TowerKinds.h) has no art.

#include "platform/sdl/ArtCatalog.h"

namespace tw::art {

class GameArt {
public:
    static void registerInto(sdl::ArtCatalog& catalog);
    // Registers into ArtCatalog::standard() once; later calls do nothing.
    static void registerStandard();
};

}  // namespace tw::art
