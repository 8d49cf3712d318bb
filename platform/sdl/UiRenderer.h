#pragma once
// Draws the UI from the engine's widget state, back to front as UiLayout
// lists it, each element faded by its canvas groups' alpha:
//  - controls in the game's skin: Button (its Image's colour, or its sprite
//    when that names art), Toggle, Slider, Dropdown (open lists drawn on top
//    of everything), InputField with a blinking caret while focused;
//  - Image: no sprite is a plain rectangle in its colour; "ui_panel",
//    "ui_button" and "ui_bar" are skin pieces; any other sprite is an art
//    piece or image file fitted to the rectangle. Filled images show the
//    left part given by their fill amount ("ui_bar" draws its own fill).
//  - Text: DejaVu at the canvas-scaled size, wrapped and shrunk to fit its
//    rectangle; light text gets a drop shadow so it reads over the world.
// A skin piece uses its own colours when the element's colour is white and
// takes the element's colour as its base otherwise. A flashing element is
// drawn in its flash colour fading back to its own (text also grows a little).
// An element whose Animator is enabled in the state "pulse" gets a beating
// golden outline (a hint to press it).

#include <vector>

#include "platform/ui/UiLayout.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/SpriteDrawer.h"

namespace tw {
class Dropdown;
class Image;
class InputField;
class Selectable;
class Text;
}  // namespace tw

namespace tw::sdl {

class UiRenderer {
public:
    UiRenderer(Painter& painter, SpriteDrawer& sprites);

    void draw();

private:
    void drawElement(const UiElement& element);
    void drawControl(const Selectable& control, const Image* image, const Rect& r);
    void drawImage(const Image& image, const Rect& r);
    void drawSprite(std::string_view sprite, const Rect& r, bool preserveAspect, const Rgba& tint);
    void drawText(const Text& text, const UiElement& element, const Rect& r);
    void drawOpenList(const Dropdown& dropdown);
    void drawPulse(const Rect& r);

    Painter& painter_;
    SpriteDrawer& sprites_;
    std::vector<UiElement> elements_;
    std::vector<const Dropdown*> openLists_;
};

}  // namespace tw::sdl
