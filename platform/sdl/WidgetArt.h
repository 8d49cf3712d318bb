#pragma once
// The game's UI skin: raised candy buttons, cream panels with a chocolate
// border, sliders, check boxes, dropdowns, input fields and fill bars. All
// rectangles are in pixels; sizes of borders and corners follow the rectangle.

#include <span>
#include <string>
#include <string_view>

#include "platform/sdl/Painter.h"
#include "platform/sdl/Palette.h"
#include "platform/sdl/WidgetLook.h"

namespace tw::sdl {

class WidgetArt {
public:
    static void panel(Painter& p, const Rect& r, const Rgba& colour = palette::cream);
    // A button; returns its face, where a label goes (the face sinks when pressed).
    static Rect button(Painter& p, const Rect& r, WidgetLook look, const Rgba& colour = palette::strawberry);
    static void label(Painter& p, const Rect& r, std::string_view text, WidgetLook look, float size);
    static void slider(Painter& p, const Rect& r, float value, WidgetLook look, const Rgba& fill = palette::mint);
    static void toggle(Painter& p, const Rect& r, bool on, WidgetLook look);
    static void dropdown(Painter& p, const Rect& r, std::string_view caption, WidgetLook look, float textSize);
    // The open list under a dropdown; `hovered` and `selected` may be -1.
    static void dropdownList(Painter& p, const Rect& r, std::span<const std::string> options, int selected,
                             int hovered, float textSize);
    static void inputField(Painter& p, const Rect& r, std::string_view text, std::string_view placeholder,
                           bool focused, bool caretVisible, float textSize);
    // A horizontal fill bar (health, loading progress), fill in [0, 1].
    static void bar(Painter& p, const Rect& r, float fill, const Rgba& colour);
    static float border(const Rect& r);
};

}  // namespace tw::sdl
