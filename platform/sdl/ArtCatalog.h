#pragma once
// Every drawable art piece by the sprite or shape name that scenes use,
// in a stable order (the order the gallery shows them).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/ArtStyle.h"
#include "platform/sdl/Painter.h"

namespace tw::sdl {

using ArtFunction = std::function<void(Painter&, const ArtStyle&)>;

class ArtCatalog {
public:
    struct Entry {
        std::string name;
        ArtFunction draw;
    };

    // The program's own pieces: ants, towers, the cake, terrain, effects, icons.
    static const ArtCatalog& standard();

    void add(std::string name, ArtFunction draw);
    const Entry* find(std::string_view name) const;
    // Draws the piece if it exists; false for an unknown name.
    bool draw(Painter& p, std::string_view name, const ArtStyle& style) const;
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace tw::sdl
