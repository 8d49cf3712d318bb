#pragma once
// Every drawable art piece by the sprite name that scenes use, in a stable
// order (the order the gallery shows them). A sprite name may carry an
// upgrade level after a colon: "tower_boot:2" is the boot tower with two pips.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/ArtStyle.h"
#include "platform/sdl/Painter.h"

namespace tw::sdl {

using ArtFunction = std::function<void(Painter&, const ArtStyle&)>;

// How a piece follows its object's rotation on screen.
enum class ArtTurn {
    WithObject,  // the whole piece turns
    Upright,     // the piece stays upright; the turn is passed as ArtStyle::aim (tower heads)
    WithMotion,  // the piece points where its object moves (projectiles that do not turn)
};

struct ArtName {
    std::string_view base;
    int level = 1;
};

class ArtCatalog {
public:
    struct Entry {
        std::string name;
        ArtFunction draw;
        ArtTurn turn = ArtTurn::WithObject;
    };

    // The program's own pieces: ants, towers, the cake, terrain, effects, icons.
    static const ArtCatalog& standard();

    void add(std::string name, ArtFunction draw, ArtTurn turn = ArtTurn::WithObject);
    // Splits "name:level"; a missing or malformed level is 1.
    static ArtName parseName(std::string_view sprite);
    const Entry* find(std::string_view name) const;
    // Draws the piece if it exists; false for an unknown name.
    bool draw(Painter& p, std::string_view name, const ArtStyle& style) const;
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace tw::sdl
