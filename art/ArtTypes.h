#pragma once
// The drawing types of the window backend that the game's art pieces use: a
// piece draws with a Painter in its own unit square, styled by an ArtStyle.

#include "platform/sdl/ArtStyle.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/Palette.h"

namespace tw::art {

using sdl::ArtStyle;
using sdl::Blend;
using sdl::Painter;
using sdl::Rect;
using sdl::Rgba;
using sdl::Vec2;
namespace palette = sdl::palette;

}  // namespace tw::art
