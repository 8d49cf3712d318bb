/*
 * Turns the engine's widgets into painter calls, once per draw(). The layout step refills the
 * element list, and each element is drawn as a control or an image, then its text, then its pulse
 * outline on top. Dropdowns found expanded along the way are collected and painted after all the
 * elements. The painter's tint, transform and clip are shared by every step, so a step that
 * changes one puts it back before the next element.
 */
#include "platform/sdl/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/input/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/time/Time.h"
#include "platform/ui/Toggle.h"
#include "platform/sdl/EngineTypes.h"
#include "platform/sdl/WidgetArt.h"

namespace tw::sdl {
namespace {


// White keeps a skin piece's own colour; anything else becomes its base colour.
Rgba skinColour(const Color& c, const Rgba& skinDefault) {
    // Alpha takes no part in the test: white at alpha 0.5 gives the skin's colour at alpha 0.5.
    bool white = c.r >= 1 && c.g >= 1 && c.b >= 1;
    return white ? skinDefault.withAlpha(c.a) : toRgba(c);
}

WidgetLook lookOf(const Selectable& s) {
    switch (s.state()) {
        case SelectableState::Normal: return WidgetLook::Normal;
        case SelectableState::Highlighted: return WidgetLook::Hover;
        case SelectableState::Pressed: return WidgetLook::Pressed;
        case SelectableState::Disabled: return WidgetLook::Disabled;
    }
    return WidgetLook::Normal;
}

HAlign hAlignOf(TextAnchor a) {
    // Relies on the anchors being numbered row by row, three to a row: 5 gives column 2 (right)
    // and, in vAlignOf, row 1 (middle).
    int column = static_cast<int>(a) % 3;
    return column == 0 ? HAlign::Left : column == 1 ? HAlign::Centre : HAlign::Right;
}

VAlign vAlignOf(TextAnchor a) {
    int row = static_cast<int>(a) / 3;
    return row == 0 ? VAlign::Top : row == 1 ? VAlign::Middle : VAlign::Bottom;
}

// The element's colour, blended towards its flash while one runs.
Rgba colourOf(const Graphic& g) {
    // Even at strength 1 the element keeps 15% of its own colour.
    return mix(toRgba(g.color), toRgba(g.flash.colour()), 0.85f * g.flash.strength());
}

// Perceived brightness, with green weighing most: yellow (1, 1, 0) gives 0.89 and is light, pure
// green gives 0.59 and is not.
bool isLight(const Rgba& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b > 0.7f; }

constexpr const char* pulseState = "pulse";
constexpr double pulsesPerSecond = 1.2;

}  // namespace

UiRenderer::UiRenderer(Painter& painter, SpriteDrawer& sprites) : painter_(painter), sprites_(sprites) {}

void UiRenderer::draw() {
    UiLayout::build(elements_);
    // These are plain pointers to widgets, so last frame's must go: a dropdown closed or destroyed
    // since would be drawn again.
    openLists_.clear();
    for (const UiElement& element : elements_) {
        painter_.push();
        // Set between push and pop, so one element's alpha does not fade the next.
        painter_.tint({1, 1, 1, element.alpha});
        drawElement(element);
        painter_.pop();
    }
    for (const Dropdown* dropdown : openLists_) drawOpenList(*dropdown);
}

void UiRenderer::drawElement(const UiElement& element) {
    const GameObject& object = *element.object;
    Rect r = toRect(element.screenRect);
    const auto* image = object.GetComponent<Image>();
    const auto* control = object.GetComponent<Selectable>();
    // An active control takes over its Image, so the picture is not drawn twice. If the control is
    // inactive, its Image is drawn as an ordinary one.
    if (control && control->isActiveAndEnabled()) {
        drawControl(*control, image && image->isActiveAndEnabled() ? image : nullptr, r);
    } else if (image && image->isActiveAndEnabled()) {
        drawImage(*image, r);
    }
    if (const auto* text = object.GetComponent<Text>(); text && text->isActiveAndEnabled()) drawText(*text, element, r);
    if (const auto* animator = object.GetComponent<Animator>();
        animator && animator->isActiveAndEnabled() && animator->state == pulseState)
        drawPulse(r);
}

void UiRenderer::drawPulse(const Rect& r) {
    // The sine is moved from [-1, 1] to [0, 1]; at 1.2 pulses per second a beat lasts about 0.83
    // s.
    const float beat = 0.5f + 0.5f * static_cast<float>(std::sin(Time::unscaledTime() * pulsesPerSecond * 2 * std::numbers::pi));
    const float spread = 2 + 6 * beat;
    // A negative inset grows the rectangle: the outline goes from 2 pixels outside, 3 wide and
    // faint at beat 0 to 8 outside, 5 wide and opaque at beat 1.
    painter_.strokeRoundedRect(r.inset(-spread), 10 + spread, 3 + 2 * beat, palette::gold.withAlpha(0.35f + 0.65f * beat));
}

void UiRenderer::drawControl(const Selectable& control, const Image* image, const Rect& r) {
    WidgetLook look = lookOf(control);
    // Without an image, white makes skinColour pick the skin's default.
    Color base = image ? image->color : Color::white();
    if (dynamic_cast<const Button*>(&control)) {
        // A sprite has no look of its own for each state, so the control's state colour is
        // multiplied into its tint instead.
        if (image && !image->sprite.empty() && image->sprite != "ui_button") {
            drawSprite(image->sprite, r, image->preserveAspect, toRgba(image->color * control.stateColor()));
        } else {
            WidgetArt::button(painter_, r, look, skinColour(base, palette::strawberry));
        }
    } else if (const auto* toggle = dynamic_cast<const Toggle*>(&control)) {
        WidgetArt::toggle(painter_, r, toggle->isOn(), look);
    } else if (const auto* slider = dynamic_cast<const Slider*>(&control)) {
        WidgetArt::slider(painter_, r, slider->normalizedValue(), look, skinColour(base, palette::mint));
    } else if (const auto* dropdown = dynamic_cast<const Dropdown*>(&control)) {
        WidgetArt::dropdown(painter_, r, dropdown->captionText(), look, r.h * 0.42f);
        // Only noted here; painted now, the list would be covered by elements that come later.
        if (dropdown->isExpanded()) openLists_.push_back(dropdown);
    } else if (const auto* field = dynamic_cast<const InputField*>(&control)) {
        // On for the first half of each second: at 12.3 s the caret shows, at 12.7 s it does not.
        bool caretOn = std::fmod(Time::unscaledTime(), 1.0) < 0.5;
        std::string shown = field->text().empty() ? std::string() : field->displayText();
        WidgetArt::inputField(painter_, r, shown, field->placeholder, field->isFocused(), caretOn, r.h * 0.42f);
    } else if (image) {
        // Other kinds of control show just their image, whatever their state.
        drawImage(*image, r);
    }
}

void UiRenderer::drawImage(const Image& image, const Rect& r) {
    Rgba colour = colourOf(image);
    const std::string& sprite = image.sprite;
    // Handled before the clip below, which would cut off the bar's right part as well as its fill.
    if (sprite == "ui_bar") {
        WidgetArt::bar(painter_, r, image.type == ImageType::Filled ? image.fillAmount() : 1,
                       skinColour(image.color, palette::mint));
        return;
    }
    bool filled = image.type == ImageType::Filled;
    if (filled) {
        // Leaves before a clip is set, so none is left behind.
        if (image.fillAmount() <= 0) return;
        // The image keeps its full size and is cut, not squeezed: 0.25 of a 200 pixel width shows
        // the left 50.
        painter_.setClip(Rect{r.x, r.y, r.w * image.fillAmount(), r.h});
    }
    if (sprite.empty()) {
        painter_.fillRect(r, colour);
    } else if (sprite == "ui_panel") {
        WidgetArt::panel(painter_, r, skinColour(image.color, palette::cream));
    } else if (sprite == "ui_button") {
        WidgetArt::button(painter_, r, WidgetLook::Normal, skinColour(image.color, palette::strawberry));
    } else {
        drawSprite(sprite, r, image.preserveAspect, colour);
    }
    // Without this, everything drawn afterwards would be cut to this image's filled part.
    if (filled) painter_.setClip(std::nullopt);
}

void UiRenderer::drawSprite(std::string_view sprite, const Rect& r, bool preserveAspect, const Rgba& tint) {
    SpriteDrawer::Found found = sprites_.find(sprite);
    // Art pieces are drawn for a square: keep them square unless the image says otherwise.
    bool square = preserveAspect || found.art;
    // In a 200 by 80 rectangle a square piece becomes 80 by 80 in the middle; a stretched one
    // fills the whole 200 by 80.
    float side = std::min(r.w, r.h);
    painter_.push();
    painter_.translate(r.centre());
    painter_.scale(square ? side : r.w, square ? side : r.h);
    sprites_.draw(found, sprite, {.tint = tint, .time = static_cast<float>(Time::unscaledTime())});
    painter_.pop();
}

void UiRenderer::drawText(const Text& text, const UiElement& element, const Rect& r) {
    const Canvas* canvas = element.rect ? element.rect->canvas() : nullptr;
    float scale = canvas ? canvas->scaleFactor() : 1;
    Rgba colour = colourOf(text);
    // Size 24 on a canvas scaled by 1.5 is 36 pixels, and 45 at the peak of a flash (strength 1).
    TextStyle style{.size = static_cast<float>(text.fontSize) * scale * (1 + 0.25f * text.flash.strength()),
                    .colour = colour,
                    .face = text.bold ? FontFace::Bold : FontFace::Regular,
                    .hAlign = hAlignOf(text.alignment),
                    .vAlign = vAlignOf(text.alignment),
                    .wrap = true,
                    .shrinkToFit = true};
    // The shadow fades with the text: at alpha 0.5 it has 0.275.
    if (isLight(colour)) style.shadow = palette::ink.withAlpha(0.55f * colour.a);
    painter_.textBox(r, text.text, style);
}

void UiRenderer::drawOpenList(const Dropdown& dropdown) {
    int count = static_cast<int>(dropdown.options.size());
    // The lines below need a first and a last option.
    if (count == 0) return;
    Rect first = toRect(dropdown.optionRect(0));
    Rect last = toRect(dropdown.optionRect(count - 1));
    // Spans from the top of the first option to the bottom of the last, so it relies on the
    // options lying in one column, top to bottom.
    Rect list{first.x, first.y, first.w, last.bottom() - first.y};
    ::tw::Vec2 mouse = Input::mousePosition();
    int hovered = dropdown.optionAt(mouse);
    WidgetArt::dropdownList(painter_, list.inset(-4), dropdown.options, dropdown.value(), hovered, first.h * 0.42f);
}

}  // namespace tw::sdl
