#pragma once
// Per-draw parameters of an art piece. Every piece is drawn in a unit square
// centred on the origin (x to the right, y down, facing +x); the caller's
// transform places, turns and sizes it.

#include "platform/sdl/Rgba.h"

#include <string_view>

namespace tw::sdl {

struct ArtStyle {
    Rgba tint{};           // multiplies the piece's own colours (hover colours, fades)
    float time = 0;        // seconds; drives idle motion such as legs, flames and sparkles
    float progress = 0;    // 0..1 through a short-lived effect (bursts)
    float aim = 0;         // turn of an upright piece's turning part, radians
    int level = 1;         // level after the colon of the sprite name ("piece:2")
    unsigned seed = 0;     // varies tiles so neighbours do not look stamped
    std::string_view label{};  // text a piece writes (a coin pop's amount)
};

}  // namespace tw::sdl
