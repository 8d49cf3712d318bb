#pragma once
// Ants seen from above: abdomen, thorax and head, six walking legs and two
// elbowed antennae, coloured and decorated per kind.

#include "platform/sdl/ArtStyle.h"
#include "platform/sdl/Painter.h"

namespace tw::sdl {

enum class AntKind { Ordinary, Armoured, Fast, Golden, Icy, Fiery };

class AntArt {
public:
    static void draw(Painter& p, AntKind kind, const ArtStyle& style);
};

}  // namespace tw::sdl
