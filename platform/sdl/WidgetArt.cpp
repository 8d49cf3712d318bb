/*
 * Paints the skin of each widget from plain values: rectangle, look, colour and content. It keeps
 * no state between calls, and the caller supplies things such as caret blinking and hovered rows.
 * Shapes are layered back to front, usually shadow, dark edge, shaded face and then highlights, so
 * the order of the calls is the picture. Sizes derive mostly from the rectangle, with limits that
 * keep edges visible on small widgets, and larger widgets reuse smaller ones: the dropdown is an
 * input field with a button, its list a panel with rows.
 */
#include "platform/sdl/WidgetArt.h"

#include <algorithm>

namespace tw::sdl {
namespace {

constexpr Rgba fieldInk = Rgba::hex(0x3B2A20);

Rgba lookColour(const Rgba& base, WidgetLook look) {
    switch (look) {
        case WidgetLook::Normal: return base;
        case WidgetLook::Hover: return base.shade(0.14f);
        case WidgetLook::Pressed: return base.shade(-0.12f);
        case WidgetLook::Disabled: return mix(base, palette::disabled, 0.8f);
    }
    return base;
}

// Taking the shorter side keeps the radius below half of either side, so corners never meet.
float radiusFor(const Rect& r) { return std::min(r.h, r.w) * 0.28f; }

}  // namespace

// Five percent of the shorter side within limits: 60 gives 3, 20 is raised to 1.5, and anything
// over 100 stays at 5.
float WidgetArt::border(const Rect& r) { return std::clamp(std::min(r.w, r.h) * 0.05f, 1.5f, 5.0f); }

void WidgetArt::panel(Painter& p, const Rect& r, const Rgba& colour) {
    float b = std::clamp(std::min(r.w, r.h) * 0.02f, 2.0f, 5.0f);
    float radius = std::min(std::min(r.w, r.h) * 0.1f, 22.0f);
    p.fillRoundedRect(r.offset({0, b * 1.6f}).inset(-b * 0.5f), radius + b, palette::shadow);
    p.fillRoundedRect(r, radius, palette::chocolate);
    // Radii shrink as the layers move inwards, which keeps the corners roughly parallel: a 200 by
    // 100 panel has b 2 and radius 10, so its face sits 2 inside with radius 8.
    p.fillRoundedRect(r.inset(b), radius - b, colour.shade(0.3f), colour.shade(-0.06f));
    p.strokeRoundedRect(r.inset(b * 2.2f), radius - b * 2, std::max(1.0f, b * 0.5f), palette::white.withAlpha(0.55f));
}

// The face is shorter than the button by the lip that shows beneath it, and pressing slides it
// down over most of that lip. At height 100 the lip is 9, the face 91 high, and a press moves it
// by 6.3. The face is returned so that a caller can place content that moves with it.
Rect WidgetArt::button(Painter& p, const Rect& r, WidgetLook look, const Rgba& colour) {
    Rgba base = lookColour(colour, look);
    float lip = std::max(2.0f, r.h * 0.09f);
    float radius = radiusFor(r);
    bool pressed = look == WidgetLook::Pressed;
    Rect face{r.x, r.y + (pressed ? lip * 0.7f : 0), r.w, r.h - lip};
    p.fillRoundedRect(r.offset({0, lip * 0.6f}), radius, palette::shadow);
    p.fillRoundedRect(r, radius, base.shade(-0.4f));  // the lip under the face
    p.fillRoundedRect(face, radius, base.shade(0.3f), base);
    Rect gloss{face.x + face.h * 0.18f, face.y + face.h * 0.08f, face.w - face.h * 0.36f, face.h * 0.38f};
    if (look != WidgetLook::Disabled) p.fillRoundedRect(gloss, gloss.h / 2, palette::white.withAlpha(0.28f), palette::white.withAlpha(0.06f));
    // Drawn around the whole button and not the face, so the outline stays still during a press.
    p.strokeRoundedRect(r.inset(-0.5f), radius, std::max(1.0f, border(r) * 0.5f), palette::ink.withAlpha(0.55f));
    return face;
}

void WidgetArt::label(Painter& p, const Rect& r, std::string_view text, WidgetLook look, float size) {
    Rgba colour = look == WidgetLook::Disabled ? palette::white.withAlpha(0.7f) : palette::white;
    p.textBox(r, text, {.size = size, .colour = colour, .face = FontFace::Bold, .hAlign = HAlign::Centre,
                        .vAlign = VAlign::Middle, .shrinkToFit = true, .shadow = palette::ink.withAlpha(0.45f)});
}

void WidgetArt::slider(Painter& p, const Rect& r, float value, WidgetLook look, const Rgba& fill) {
    value = std::clamp(value, 0.0f, 1.0f);
    float knob = r.h * 0.46f;
    float trackH = r.h * 0.36f;
    // The knob's centre travels the full track, which is inset by half the knob's radius at each
    // end. A 200 by 20 slider has a knob radius of 9.2 and a track 190.8 wide starting at 4.6.
    Rect track{r.x + knob * 0.5f, r.y + (r.h - trackH) / 2, r.w - knob, trackH};
    // Only the disabled look reaches the fill; hover and press show on the knob alone.
    Rgba filled = lookColour(fill, look == WidgetLook::Disabled ? look : WidgetLook::Normal);
    p.fillRoundedRect(track.inset(-1.5f), trackH / 2 + 1.5f, palette::ink.withAlpha(0.6f));
    p.fillRoundedRect(track, trackH / 2, Rgba::hex(0x5A4636), Rgba::hex(0x8A7460));
    // Never narrower than it is high, so its round ends keep their shape; at value 0 this stub
    // lies under the knob.
    Rect done{track.x, track.y, std::max(trackH, track.w * value), trackH};
    p.fillRoundedRect(done, trackH / 2, filled.shade(0.35f), filled.shade(-0.1f));
    Vec2 c{track.x + track.w * value, r.y + r.h / 2};
    if (look == WidgetLook::Hover || look == WidgetLook::Pressed) p.glow(c, knob * 1.8f, palette::white.withAlpha(0.35f));
    p.fillCircle(c + Vec2{0, knob * 0.12f}, knob, palette::shadow);
    p.fillCircle(c, knob, palette::ink.withAlpha(0.7f));
    Rgba cap = lookColour(palette::cream, look);
    p.fillRadial(c, knob - 1.5f, knob - 1.5f, c + Vec2{-knob * 0.3f, -knob * 0.35f}, palette::white, cap.shade(-0.15f));
}

void WidgetArt::toggle(Painter& p, const Rect& r, bool on, WidgetLook look) {
    float side = std::min(r.w, r.h);
    // The box is a square at the left end, centred vertically: a 120 by 40 rectangle gives a 40 by
    // 40 box and leaves the rest unpainted.
    Rect box{r.x, r.y + (r.h - side) / 2, side, side};
    float radius = side * 0.22f;
    p.fillRoundedRect(box.offset({0, side * 0.06f}), radius, palette::shadow);
    p.fillRoundedRect(box, radius, palette::ink.withAlpha(0.75f));
    Rgba inside = on ? lookColour(palette::mint, look) : lookColour(palette::white, look);
    p.fillRoundedRect(box.inset(border(box)), radius * 0.8f, inside.shade(0.25f), inside.shade(-0.08f));
    if (look == WidgetLook::Hover) p.strokeRoundedRect(box.inset(-2), radius + 2, 2, palette::sky.withAlpha(0.8f));
    if (!on) return;
    const Vec2 tick[] = {{box.x + side * 0.24f, box.y + side * 0.52f}, {box.x + side * 0.43f, box.y + side * 0.7f},
                         {box.x + side * 0.77f, box.y + side * 0.3f}};
    // The wider dark stroke goes first so that it remains as an edge around the white tick.
    p.strokePolyline(tick, side * 0.17f, palette::ink.withAlpha(0.35f));
    p.strokePolyline(tick, side * 0.12f, palette::white);
}

void WidgetArt::dropdown(Painter& p, const Rect& r, std::string_view caption, WidgetLook look, float textSize) {
    // The empty placeholder leaves the field blank when there is no caption, and the focus
    // highlight stands in for hover and press.
    inputField(p, r, caption, {}, look == WidgetLook::Hover || look == WidgetLook::Pressed, false, textSize);
    float side = r.h - border(r) * 4;
    // Two borders of space remain above, below and to the right: at height 40 on a wider field the
    // border is 2 and the box 32.
    Rect arrowBox{r.right() - side - border(r) * 2, r.y + border(r) * 2, side, side};
    button(p, arrowBox, look, palette::sky);
    // Moved up a little because the button's lip puts the middle of its face above the middle of
    // the box.
    Vec2 c = arrowBox.centre() + Vec2{0, -side * 0.05f};
    float s = side * 0.2f;
    const Vec2 arrow[] = {{c.x - s, c.y - s * 0.5f}, {c.x + s, c.y - s * 0.5f}, {c.x, c.y + s * 0.7f}};
    p.fillPolygon(arrow, palette::white);
}

void WidgetArt::dropdownList(Painter& p, const Rect& r, std::span<const std::string> options, int selected,
                             int hovered, float textSize) {
    panel(p, r, palette::white);
    if (options.empty()) return;
    // The 8 is the margin of 4 at top and bottom that drawOpenList allows for. A height of 128
    // with four options gives rows of 30, the second starting 34 down. An index of -1 for selected
    // or hovered matches no row.
    float rowH = (r.h - 8) / static_cast<float>(options.size());
    for (std::size_t i = 0; i < options.size(); ++i) {
        Rect row{r.x + 4, r.y + 4 + rowH * static_cast<float>(i), r.w - 8, rowH};
        auto index = static_cast<int>(i);
        if (index == hovered) p.fillRoundedRect(row, rowH * 0.25f, palette::sky.withAlpha(0.25f));
        if (index == selected) p.fillCircle({row.x + rowH * 0.4f, row.y + rowH / 2}, rowH * 0.14f, palette::strawberry);
        // The text starts after the space for the selection dot and stops 0.2 of a row height
        // before the right edge.
        Rect text{row.x + rowH * 0.8f, row.y, row.w - rowH, row.h};
        p.textBox(text, options[i], {.size = textSize, .colour = fieldInk, .vAlign = VAlign::Middle, .shrinkToFit = true});
    }
}

void WidgetArt::inputField(Painter& p, const Rect& r, std::string_view text, std::string_view placeholder,
                           bool focused, bool caretVisible, float textSize) {
    float radius = r.h * 0.22f;
    float b = border(r) * 0.6f;
    if (focused) p.fillRoundedRect(r.inset(-3), radius + 3, palette::sky.withAlpha(0.35f));
    p.fillRoundedRect(r, radius, focused ? palette::sky : Rgba::hex(0x9A8878));
    Rect inner = r.inset(std::max(1.5f, b));
    p.fillRoundedRect(inner, radius - b, Rgba::hex(0xF1ECE6), palette::white);
    p.fillRoundedRect({inner.x + 2, inner.y + 1, inner.w - 4, inner.h * 0.18f}, inner.h * 0.09f, palette::ink.withAlpha(0.08f));
    Rect area = inner.inset(r.h * 0.18f);
    bool empty = text.empty();
    TextStyle style{.size = textSize, .colour = empty ? Rgba::hex(0x9A9088) : fieldInk, .vAlign = VAlign::Middle};
    // Cuts off text and caret that outgrow the field, so they do not run over its frame.
    p.setClip(inner);
    p.textBox(area, empty ? placeholder : text, style);
    if (focused && caretVisible) {
        // The caret follows the measured text, or stands at the start while the placeholder shows.
        // The size measured must be the size drawn, or it drifts from the last letter.
        float x = area.x + (empty ? 0 : p.measureText(text, textSize).x) + 1;
        float h = std::min(area.h, textSize * 1.1f);
        p.line({x, area.centre().y - h / 2}, {x, area.centre().y + h / 2}, std::max(1.5f, textSize * 0.08f), fieldInk, false);
    }
    // Needed before returning, as dropdown goes on to draw its arrow button; this clears the clip
    // and does not bring back one the caller had set.
    p.setClip(std::nullopt);
}

void WidgetArt::bar(Painter& p, const Rect& r, float fill, const Rgba& colour) {
    fill = std::clamp(fill, 0.0f, 1.0f);
    float radius = r.h / 2;
    p.fillRoundedRect(r.inset(-1), radius + 1, palette::ink.withAlpha(0.8f));
    p.fillRoundedRect(r, radius, Rgba::hex(0x3A2E28));
    if (fill <= 0) return;
    Rect done{r.x, r.y, std::max(r.h, r.w * fill), r.h};
    // A fill shorter than the bar's height keeps that height as its width and gets thinner
    // instead, centred vertically. On a 200 by 20 bar, fill 0.05 would be 10 long, so it is drawn
    // 20 wide and 10 high, 5 below the top; from 0.1 on it has full height and grows in length.
    if (r.w * fill < r.h) done = {r.x, r.y + r.h * (1 - fill * r.w / r.h) / 2, r.h, r.h * fill * r.w / r.h};
    p.fillRoundedRect(done, done.h / 2, colour.shade(0.35f), colour.shade(-0.1f));
    p.fillRoundedRect({done.x + done.h * 0.3f, done.y + done.h * 0.15f, done.w - done.h * 0.6f, done.h * 0.25f},
                      done.h * 0.12f, palette::white.withAlpha(0.35f));
}

}  // namespace tw::sdl
