/*
 * Defines compile-time colours from 24-bit RGB numbers, opaque unless an alpha is given. Being
 * inline, the constants can be included in many source files and remain single objects.
 */
#pragma once
// The named colours of the game's look: a bakery in a garden.

#include "platform/sdl/Rgba.h"

namespace tw::sdl::palette {

// 0x2B becomes 43 / 255, about 0.17 red.
inline constexpr Rgba ink = Rgba::hex(0x2B1A12);          // outlines, dark text
inline constexpr Rgba chocolate = Rgba::hex(0x6B3E26);
inline constexpr Rgba cream = Rgba::hex(0xFFF4E0);
inline constexpr Rgba sponge = Rgba::hex(0xE9C28A);
inline constexpr Rgba strawberry = Rgba::hex(0xF25C8A);
inline constexpr Rgba cherry = Rgba::hex(0xD81E3A);
inline constexpr Rgba mint = Rgba::hex(0x4CC38A);
inline constexpr Rgba sky = Rgba::hex(0x3FA9F5);
inline constexpr Rgba gold = Rgba::hex(0xF2B705);
inline constexpr Rgba goldDark = Rgba::hex(0xA87A00);
inline constexpr Rgba steel = Rgba::hex(0x7D8A96);
inline constexpr Rgba stone = Rgba::hex(0xB9B1A4);
inline constexpr Rgba grass = Rgba::hex(0x7DB35A);
inline constexpr Rgba dirt = Rgba::hex(0xD8B680);
// The one translucent entry: drawn normally at full tint, it leaves 72% of what lies beneath.
inline constexpr Rgba shadow = Rgba::hex(0x000000, 0.28f);
inline constexpr Rgba white = Rgba::hex(0xFFFFFF);
inline constexpr Rgba disabled = Rgba::hex(0xA9A39B);

}  // namespace tw::sdl::palette
