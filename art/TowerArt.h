#pragma once
// The tower kinds: a round pedestal ringed in the kind's colour with
// upgrade pips, and a head that turns towards its target. Each head has its
// own silhouette: a fluffy slipper, a laced boot, a magnifying glass, a pair
// of bellows, a pointing glove and a bug-spray can.

#include "art/ArtTypes.h"
#include "art/EffectArt.h"

#include <optional>
#include <string_view>

namespace tw::art {

class TowerArt {
public:
    enum class Kind { Slipper, Boot, Magnifier, Bellows, Glove, SprayCan };
    // The look of the tower kind `name` (towers/TowerKinds.h), if it has one.
    static std::optional<Kind> named(std::string_view name);
    // How the beams of the kind look.
    static BeamLook beamOf(Kind kind);

    // Base, then the head turned by style.aim.
    static void draw(Painter& p, Kind kind, const ArtStyle& style);
    static void drawBase(Painter& p, Kind kind, const ArtStyle& style);
    static void drawHead(Painter& p, Kind kind, const ArtStyle& style);
};

}  // namespace tw::art
