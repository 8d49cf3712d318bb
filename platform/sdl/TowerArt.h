#pragma once
// The six tower kinds: a round pedestal ringed in the kind's colour with
// upgrade pips, and a head that turns towards its target. Each head has its
// own silhouette: a fluffy slipper, a laced boot, a magnifying glass, a pair
// of bellows, a pointing glove and a bug-spray can.

#include <optional>
#include <string_view>

#include "platform/sdl/ArtStyle.h"
#include "platform/sdl/Painter.h"

namespace tw::sdl {

// Named as the game names the kinds.
enum class TowerKind { slipper, boot, mag, flu, tapflu, poison };

class TowerArt {
public:
    static constexpr TowerKind kinds[] = {TowerKind::slipper, TowerKind::boot, TowerKind::mag,
                                          TowerKind::flu,     TowerKind::tapflu, TowerKind::poison};
    static std::string_view name(TowerKind kind);
    static std::optional<TowerKind> fromName(std::string_view name);

    // Base, then the head turned by style.aim.
    static void draw(Painter& p, TowerKind kind, const ArtStyle& style);
    static void drawBase(Painter& p, TowerKind kind, const ArtStyle& style);
    static void drawHead(Painter& p, TowerKind kind, const ArtStyle& style);
};

}  // namespace tw::sdl
