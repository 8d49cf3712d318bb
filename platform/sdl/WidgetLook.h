#pragma once

namespace tw::sdl {

// The interaction state a widget is drawn in.
enum class WidgetLook { Normal, Hover, Pressed, Disabled };

}  // namespace tw::sdl
