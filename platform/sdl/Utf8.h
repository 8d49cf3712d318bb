#pragma once
// Decoding UTF-8 text into code points for glyph lookup.

#include <string>
#include <string_view>

namespace tw::sdl {

// Malformed or truncated sequences decode to U+FFFD, one per bad byte, so a
// broken string still shows where it is broken instead of vanishing.
std::u32string decodeUtf8(std::string_view text);

}  // namespace tw::sdl
