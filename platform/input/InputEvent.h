#pragma once
// One pointer or keyboard event as it reaches an engine: a pointer move,
// press or release at a screen point (pixels from the top-left, y down),
// typed text, or a named key ("escape", "space", "a", ...).

#include "platform/math/Vec2.h"

#include <array>
#include <string>
#include <string_view>

namespace tw {

struct InputEvent {
    enum class Kind { Move, Down, Up, Text, Key };
    Kind kind = Kind::Move;
    Vec2 at;
    std::string text;  // of Text and Key

    static constexpr std::array<std::string_view, 5> kindNames = {"move", "down", "up", "text", "key"};
    std::string_view kindName() const { return kindNames[static_cast<std::size_t>(kind)]; }
};

}  // namespace tw
