/*
 * Draws profile pictures as a coloured disc with a motif on top, and frames as rings around that
 * disc. drawPicture picks a table row by number, paints the background and then calls the row's
 * motif function. Motifs share antHead for the ants and scaled for borrowed icons. Coordinates are
 * centred on the origin with y growing downwards, and later shapes cover earlier ones, so the
 * order of calls is the layering.
 */
#include "art/ProfileArt.h"

#include "art/CakeArt.h"
#include "art/IconArt.h"

#include <array>
#include <cmath>
#include <numbers>

namespace tw::art {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
// Sized to fit the frames: their ring spans radius 0.41 to 0.5, so it overlaps the disc's edge by
// 0.01 and leaves no gap.
constexpr float pictureRadius = 0.42f;

// An ant's head seen from the front: antennae, a round head, eyes and a smile.
void antHead(Painter& p, Rgba skin, float y = 0.06f) {
    const Rgba edge = skin.shade(-0.35f);
    for (float side : {-1.0f, 1.0f}) {
        p.line({side * 0.08f, y - 0.14f}, {side * 0.18f, y - 0.32f}, 0.03f, edge);
        p.fillCircle({side * 0.18f, y - 0.32f}, 0.04f, edge);
    }
    // The outline is a darker ellipse 0.025 larger all round, left showing behind the skin.
    p.fillEllipse({0, y}, 0.24f, 0.22f, edge);
    p.fillEllipse({0, y}, 0.215f, 0.195f, skin);
    for (float x : {-0.08f, 0.08f}) {
        p.fillCircle({x, y - 0.03f}, 0.05f, palette::white);
        p.fillCircle({x, y - 0.02f}, 0.025f, palette::ink);
    }
    // With y downwards, these angles sweep below the centre, which makes the curve a smile.
    p.arc({0, y + 0.03f}, 0.08f, pi * 0.2f, pi * 0.8f, 0.025f, palette::ink);
}

void sugarAnt(Painter& p) { antHead(p, Rgba::hex(0xE8A15A)); }
void chocolateAnt(Painter& p) { antHead(p, Rgba::hex(0x6B3E26)); }

void scaled(Painter& p, float factor, Vec2 at, void (*draw)(Painter&, const ArtStyle&)) {
    p.push();
    // Moving before scaling keeps the offset in the caller's units. The piece gets a default
    // style, so the caller's tint can reach it only through the painter.
    p.translate(at);
    p.scale(factor);
    draw(p, ArtStyle{});
    p.pop();
}

void cake(Painter& p) { scaled(p, 0.72f, {0, 0.02f}, CakeArt::drawCupcake); }
void coin(Painter& p) { scaled(p, 0.68f, {0, 0}, IconArt::drawCoin); }

void coins(Painter& p) {
    for (Vec2 at : {Vec2{-0.14f, 0.12f}, Vec2{0.14f, 0.12f}, Vec2{0, -0.1f}}) scaled(p, 0.42f, at, IconArt::drawCoin);
}

void champagne(Painter& p) {
    const Rgba glass = Rgba::hex(0x2F6B3A);
    p.push();
    p.rotate(0.35f);
    p.fillRoundedRect({-0.1f, -0.05f, 0.2f, 0.36f}, 0.06f, glass);
    p.fillRect({-0.045f, -0.24f, 0.09f, 0.2f}, glass);
    p.fillRect({-0.055f, -0.3f, 0.11f, 0.08f}, palette::gold);
    p.fillRect({-0.1f, 0.06f, 0.2f, 0.12f}, palette::cream);
    p.pop();
    // Drawn after the pop, so the bubbles are placed in upright coordinates and not in the
    // bottle's tilted ones.
    for (Vec2 at : {Vec2{0.16f, -0.3f}, Vec2{0.24f, -0.2f}, Vec2{0.1f, -0.2f}, Vec2{0.2f, -0.1f}})
        p.strokeCircle(at, 0.035f, 0.015f, palette::white);
}

void christmasHat(Painter& p) {
    // The head sits at 0.1 instead of the default 0.06 to make room for the hat.
    antHead(p, Rgba::hex(0xE8A15A), 0.1f);
    const std::array<Vec2, 3> hat = {Vec2{-0.22f, -0.06f}, Vec2{0.22f, -0.06f}, Vec2{0.16f, -0.36f}};
    p.fillPolygon(hat, palette::cherry);
    p.fillRoundedRect({-0.25f, -0.1f, 0.5f, 0.08f}, 0.04f, palette::white);
    p.fillCircle({0.17f, -0.36f}, 0.055f, palette::white);
}

void christmasTree(Painter& p) {
    const Rgba green = Rgba::hex(0x2E8B45);
    p.fillRect({-0.04f, 0.2f, 0.08f, 0.12f}, palette::chocolate);
    // Tiers run from the top down, each 0.15 lower and 0.07 wider per side. Being 0.24 tall, each
    // overlaps the one above by 0.09, and the last covers the top of the trunk.
    for (int tier = 0; tier < 3; ++tier) {
        const float top = -0.3f + static_cast<float>(tier) * 0.15f, half = 0.12f + static_cast<float>(tier) * 0.07f;
        const std::array<Vec2, 3> layer = {Vec2{0, top}, Vec2{half, top + 0.24f}, Vec2{-half, top + 0.24f}};
        p.fillPolygon(layer, green.shade(static_cast<float>(tier) * 0.08f));
    }
    for (Vec2 at : {Vec2{-0.08f, -0.02f}, Vec2{0.1f, 0.1f}, Vec2{-0.12f, 0.16f}, Vec2{0.04f, -0.12f}})
        p.fillCircle(at, 0.03f, at.x < 0 ? palette::cherry : palette::gold);
    scaled(p, 0.22f, {0, -0.32f}, IconArt::drawStar);
}

void king(Painter& p) {
    antHead(p, Rgba::hex(0xC98A4B), 0.1f);
    const std::array<Vec2, 7> crown = {Vec2{-0.2f, -0.08f}, Vec2{-0.22f, -0.3f}, Vec2{-0.1f, -0.18f}, Vec2{0, -0.34f},
                                       Vec2{0.1f, -0.18f},  Vec2{0.22f, -0.3f},  Vec2{0.2f, -0.08f}};
    p.fillPolygon(crown, palette::gold);
    p.strokePolyline(crown, 0.02f, palette::goldDark, true);
    p.fillCircle({0, -0.13f}, 0.035f, palette::cherry);
}

void mask(Painter& p) {
    antHead(p, Rgba::hex(0xE8A15A));
    const Rgba band = Rgba::hex(0x3B2A6B);
    p.fillRoundedRect({-0.25f, -0.04f, 0.5f, 0.1f}, 0.05f, band);
    // These cover the pupils antHead drew, so the white dots below stand in for the eyes.
    for (float x : {-0.09f, 0.09f}) p.fillEllipse({x, 0.01f}, 0.075f, 0.06f, band);
    for (float x : {-0.09f, 0.09f}) p.fillCircle({x, 0.01f}, 0.03f, palette::white);
}

void milkshake(Painter& p) {
    // The straw comes first so that the cream hides its lower end.
    p.line({0.04f, -0.14f}, {0.16f, -0.36f}, 0.035f, palette::cherry);
    const std::array<Vec2, 4> cup = {Vec2{-0.17f, -0.1f}, Vec2{0.17f, -0.1f}, Vec2{0.11f, 0.3f}, Vec2{-0.11f, 0.3f}};
    p.fillPolygon(cup, palette::strawberry);
    p.fillEllipse({0, -0.12f}, 0.2f, 0.08f, palette::cream);
    p.fillCircle({0, -0.2f}, 0.05f, palette::cherry);
    p.fillRect({-0.15f, 0.02f, 0.3f, 0.04f}, palette::white.withAlpha(0.7f));
}

void iceCream(Painter& p) {
    const std::array<Vec2, 3> cone = {Vec2{-0.15f, 0}, Vec2{0.15f, 0}, Vec2{0, 0.34f}};
    p.fillPolygon(cone, palette::sponge);
    p.line({-0.08f, 0.04f}, {0.06f, 0.2f}, 0.015f, palette::chocolate);
    p.line({0.08f, 0.04f}, {-0.06f, 0.2f}, 0.015f, palette::chocolate);
    // The scoops follow the cone to hide its flat top edge.
    p.fillCircle({-0.08f, -0.06f}, 0.12f, Rgba::hex(0xFFC0D6));
    p.fillCircle({0.08f, -0.06f}, 0.12f, Rgba::hex(0xA6E3C4));
    p.fillCircle({0, -0.2f}, 0.12f, palette::chocolate.shade(0.2f));
    p.fillCircle({0, -0.32f}, 0.04f, palette::cherry);
}

struct Picture {
    Rgba back;
    void (*draw)(Painter&);
};

// The row number is the picture number that registration ties to an item, so reordering rows
// changes the picture players see for an item.
constexpr std::array<Picture, 12> pictures = {{
    {Rgba::hex(0xBDE3F2), sugarAnt},     {Rgba::hex(0xF7DDB5), chocolateAnt}, {Rgba::hex(0xFFD6E4), cake},
    {Rgba::hex(0x1E2A4A), champagne},    {Rgba::hex(0xCFE8D0), christmasHat}, {Rgba::hex(0x23395B), christmasTree},
    {Rgba::hex(0xFFF1C2), coin},         {Rgba::hex(0xE7D1F5), coins},        {Rgba::hex(0x7A3B9E), king},
    {Rgba::hex(0xF5C16C), mask},         {Rgba::hex(0xD6F0FF), milkshake},    {Rgba::hex(0xFCE9D2), iceCream},
}};

constexpr std::array<Rgba, 3> frameColours = {Rgba::hex(0x8A5A3B), Rgba::hex(0x8A5CD0), palette::gold};

}  // namespace

void ProfileArt::drawPicture(Painter& p, int picture, const ArtStyle& style) {
    // The remainder keeps the index inside the table: 12 gives row 0 again.
    const Picture& look = pictures[static_cast<std::size_t>(picture) % pictures.size()];
    p.push();
    p.tint(style.tint);
    p.fillCircle({0, 0}, pictureRadius, look.back);
    // A soft highlight, offset to the upper left and painted before the motif so it lights only
    // the background.
    p.fillRadial({0, 0}, pictureRadius, pictureRadius, {-0.15f, -0.18f}, palette::white.withAlpha(0.35f),
                 palette::white.withAlpha(0));
    look.draw(p);
    p.pop();
}

void ProfileArt::drawFrame(Painter& p, int frame, const ArtStyle& style) {
    const Rgba colour = frameColours[static_cast<std::size_t>(frame) % frameColours.size()];
    p.push();
    p.tint(style.tint);
    // The wider dark ring shows 0.015 on either side of the coloured one as its outline.
    p.strokeCircle({0, 0}, 0.455f, 0.09f, colour.shade(-0.35f));
    p.strokeCircle({0, 0}, 0.455f, 0.06f, colour);
    p.arc({0, 0}, 0.455f, pi * 1.1f, pi * 1.45f, 0.025f, palette::white.withAlpha(0.75f));
    // The stars start at the top, at minus a quarter turn, and follow at right, bottom and left.
    if (frame == 2)
        for (int i = 0; i < 4; ++i) scaled(p, 0.14f, Vec2::polar(0.455f, -pi / 2 + static_cast<float>(i) * pi / 2), IconArt::drawStar);
    p.pop();
}

}  // namespace tw::art
