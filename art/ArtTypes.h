#pragma once
// The drawing types of the window backend that the game's art pieces use: a
// piece draws with a Painter in its own unit square, styled by an ArtStyle.

#include "platform/sdl/ArtStyle.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/Palette.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace tw::art {

using sdl::ArtStyle;
using sdl::Blend;
using sdl::Painter;
using sdl::Rect;
using sdl::Rgba;
using sdl::Vec2;
namespace palette = sdl::palette;

// The look of the kind `name` in an art file's table of (kind name, look) pairs.
template <class Look, std::size_t N>
constexpr std::optional<Look> lookNamed(const std::pair<std::string_view, Look> (&looks)[N], std::string_view name) {
    for (const auto& [kind, look] : looks)
        if (kind == name) return look;
    return std::nullopt;
}

}  // namespace tw::art
