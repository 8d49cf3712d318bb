#pragma once
// One input event as it reaches an engine: a pointer move, press or release
// at a screen point (pixels from the top-left, y down), typed text, a named
// key ("escape", "space", "a", ...), or the window gaining or losing focus or
// being minimised or restored (text "on" or "off").

#include "platform/math/Vec2.h"

#include <array>
#include <string>
#include <string_view>

namespace tw {

struct InputEvent {
    enum class Kind { Move, Down, Up, Text, Key, Focus, Pause };
    Kind kind = Kind::Move;
    Vec2 at;
    std::string text;  // of Text, Key, Focus and Pause

    static constexpr std::array<std::string_view, 7> kindNames = {"move", "down", "up", "text", "key", "focus", "pause"};
    std::string_view kindName() const { return kindNames[static_cast<std::size_t>(kind)]; }
    // Whether the event carries text rather than a screen point.
    bool hasText() const { return kind != Kind::Move && kind != Kind::Down && kind != Kind::Up; }
};

}  // namespace tw
