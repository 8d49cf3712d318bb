#pragma once
// Ants seen from above: abdomen, thorax and head, six walking legs and two
// elbowed antennae, coloured and decorated per kind.

#include "art/ArtTypes.h"

#include <optional>
#include <string_view>

namespace tw::art {

class AntArt {
public:
    enum class Kind { Ordinary, Armoured, Fast, Golden, Icy, Fiery };
    // The look of the ant kind `name` (enemies/AntKinds.h), if it has one.
    static std::optional<Kind> named(std::string_view name);
    static void draw(Painter& p, Kind kind, const ArtStyle& style);
};

}  // namespace tw::art
