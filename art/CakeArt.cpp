/*
 * Paints the tiered cake and the cupcake as layers of flat and shaded shapes, back to front, so
 * the order of the calls decides what hides what. Both drawings set the tint between a push and a
 * pop and share the cherry. Coordinates are centred on the origin with y growing downwards, so the
 * upper tier has the smaller y values. The cake takes its sprinkles and drips from the seed and
 * its flame from the time; the cupcake uses neither.
 */
#include "art/CakeArt.h"

#include <cmath>
#include <numbers>
#include <vector>


namespace tw::art {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr int arcSteps = 24;

// The front face of a cylinder between two heights: the lower half of the
// bottom rim, then the lower half of the top rim back.
std::vector<Vec2> sideFace(float rx, float ry, float top, float bottom) {
    std::vector<Vec2> pts;
    // The sine is not negative between 0 and pi, so the rim bulges downwards, towards the viewer.
    // This loop runs right to left and the next one left to right, which joins the 50 points into
    // one outline that does not cross itself.
    for (int i = 0; i <= arcSteps; ++i) {
        float a = pi * static_cast<float>(i) / arcSteps;
        pts.push_back({rx * std::cos(a), bottom + ry * std::sin(a)});
    }
    for (int i = arcSteps; i >= 0; --i) {
        float a = pi * static_cast<float>(i) / arcSteps;
        pts.push_back({rx * std::cos(a), top + ry * std::sin(a)});
    }
    return pts;
}

// One cylinder of cake: rx and ry are the radii of its rims, top and bottom the y of the rim
// centres, top being the smaller number.
struct Tier {
    float rx, ry, top, bottom;
};

void sprinkles(Painter& p, const Tier& t, unsigned seed) {
    static constexpr Rgba colours[] = {Rgba::hex(0xFFE14D), Rgba::hex(0x5BC0EB), Rgba::hex(0x9BE564), Rgba::hex(0xFFFFFF),
                                       Rgba::hex(0xB388EB)};
    // Unsigned arithmetic wraps, so a seed gives the same scatter on each call and the sprinkles
    // hold still between frames.
    unsigned state = seed * 2654435761u + 12345u;
    for (int i = 0; i < 9; ++i) {
        state = state * 1664525u + 1013904223u;
        float a = static_cast<float>(state % 628) / 100;
        float r = static_cast<float>((state >> 10) % 70) / 100;
        Vec2 c{t.rx * 0.8f * r * std::cos(a), t.top + t.ry * 0.8f * r * std::sin(a)};
        Vec2 d = Vec2::polar(0.025f, a * 1.7f);
        p.line(c - d, c + d, 0.018f, colours[i % 5]);
    }
}

void tier(Painter& p, const Tier& t, unsigned seed) {
    Rgba sponge = palette::sponge;
    Rgba icing = Rgba::hex(0xF7A1C4);
    std::vector<Vec2> side = sideFace(t.rx, t.ry, t.top, t.bottom);
    p.fillPolygon(side, sponge);
    // Shading across the side: darker towards the edges, light near the middle.
    p.fillRadial({-t.rx * 0.25f, (t.top + t.bottom) / 2 + t.ry}, t.rx * 0.7f, (t.bottom - t.top) * 0.6f,
                 palette::white.withAlpha(0.25f), palette::white.withAlpha(0));
    float h = t.bottom - t.top;
    p.fillPolygon(sideFace(t.rx, t.ry, t.top + h * 0.5f, t.top + h * 0.62f), palette::cream);  // filling
    p.fillPolygon(sideFace(t.rx, t.ry, t.top + h * 0.62f, t.top + h * 0.66f), Rgba::hex(0xD8344E));  // jam
    p.strokePolyline(side, 0.018f, palette::chocolate, true);
    // Icing drips hanging over the front edge.
    for (int i = 1; i < 9; ++i) {
        float a = pi * static_cast<float>(i) / 9;
        // The remainder picks 0.18, 0.32 or 0.46 of the height. With seed 0, drip 1 has 7 % 3 = 1
        // and gets 0.32, drip 2 gets 0.46 and drip 3 gets 0.18. Even the longest ends above the
        // filling, which starts at 0.5.
        float len = h * (0.18f + 0.14f * static_cast<float>((i * 7 + static_cast<int>(seed)) % 3));
        Vec2 top{t.rx * std::cos(a), t.top + t.ry * std::sin(a)};
        p.line(top, top + Vec2{0, len}, 0.07f * t.rx / 0.38f, icing);
    }
    // Painted after the drips so that the icing covers their upper ends and they seem to flow out
    // of it.
    p.fillEllipse({0, t.top + t.ry * 0.25f}, t.rx + 0.01f, t.ry + 0.02f, icing);
    p.fillEllipse({0, t.top}, t.rx, t.ry, icing.shade(0.2f));
    p.fillEllipse({-t.rx * 0.2f, t.top - t.ry * 0.2f}, t.rx * 0.5f, t.ry * 0.4f, palette::white.withAlpha(0.3f));
    sprinkles(p, t, seed);
}

void candle(Painter& p, Vec2 base, float time) {
    p.fillRect({base.x - 0.025f, base.y - 0.16f, 0.05f, 0.16f}, Rgba::hex(0x8FD3FF));
    for (int i = 0; i < 3; ++i) {
        float y = base.y - 0.14f + 0.05f * static_cast<float>(i);
        const Vec2 stripe[] = {{base.x - 0.025f, y}, {base.x + 0.025f, y - 0.02f}, {base.x + 0.025f, y}, {base.x - 0.025f, y + 0.02f}};
        p.fillPolygon(stripe, palette::white);
    }
    p.line({base.x, base.y - 0.16f}, {base.x, base.y - 0.18f}, 0.01f, palette::ink);
    // Two sines of different speeds keep the sway from looking regular; together they move the
    // flame at most 0.02 to either side, while the wick stays put.
    float flicker = 0.012f * std::sin(time * 17) + 0.008f * std::sin(time * 29);
    Vec2 f{base.x + flicker, base.y - 0.22f};
    p.glow(f, 0.12f, Rgba::hex(0xFFC040, 0.7f));
    const Vec2 flame[] = {{f.x, f.y - 0.06f}, {f.x + 0.025f, f.y}, {f.x, f.y + 0.03f}, {f.x - 0.025f, f.y}};
    p.fillPolygon(flame, Rgba::hex(0xFF9A1A));
    p.fillEllipse({f.x, f.y + 0.005f}, 0.012f, 0.02f, Rgba::hex(0xFFF2A0));
}

void cherry(Painter& p, Vec2 c) {
    p.strokePolyline(std::vector<Vec2>{c + Vec2{0, -0.04f}, c + Vec2{0.03f, -0.1f}, c + Vec2{0.07f, -0.13f}}, 0.016f,
                     Rgba::hex(0x4E7A22));
    p.fillCircle(c, 0.065f, Rgba::hex(0x7A0E1C));
    p.fillRadial(c, 0.058f, 0.058f, c + Vec2{-0.02f, -0.025f}, Rgba::hex(0xFF5A6E), palette::cherry);
    p.fillCircle(c + Vec2{-0.02f, -0.022f}, 0.012f, palette::white.withAlpha(0.9f));
}

}  // namespace

void CakeArt::drawCake(Painter& p, const ArtStyle& style) {
    p.push();
    p.tint(style.tint);
    p.fillEllipse({0.02f, 0.36f}, 0.48f, 0.12f, palette::shadow);
    p.fillEllipse({0, 0.33f}, 0.47f, 0.11f, Rgba::hex(0xB8C4D0));  // plate
    p.fillEllipse({0, 0.315f}, 0.45f, 0.095f, Rgba::hex(0xF4F8FC));
    tier(p, {0.38f, 0.09f, 0.02f, 0.28f}, style.seed);
    // Painted second because it stands on the lower tier. Adding 3 scatters the sprinkles
    // differently but keeps the remainder by 3, and so the order of the drip lengths.
    tier(p, {0.25f, 0.06f, -0.25f, -0.02f}, style.seed + 3);
    candle(p, {-0.09f, -0.25f}, style.time);
    cherry(p, {0.07f, -0.27f});
    p.pop();
}

void CakeArt::drawCupcake(Painter& p, const ArtStyle& style) {
    p.push();
    p.tint(style.tint);
    // Pleated paper cup.
    const Vec2 cup[] = {{-0.3f, 0.0f}, {0.3f, 0.0f}, {0.22f, 0.38f}, {-0.22f, 0.38f}};
    p.fillPolygon(cup, Rgba::hex(0xF25C8A));
    for (int i = 0; i < 6; ++i) {
        float t = (static_cast<float>(i) + 0.5f) / 6;
        p.line({-0.3f + 0.6f * t, 0.02f}, {-0.22f + 0.44f * t, 0.36f}, 0.035f, Rgba::hex(0xFF9ABA));
    }
    p.strokePolyline(cup, 0.025f, palette::chocolate, true);
    // Frosting swirl, three rolls.
    Rgba frosting = palette::cream;
    // Centre y, half width and half height of each roll, lowest first, so that a roll overlaps the
    // one beneath it.
    const float rolls[3][3] = {{0.0f, 0.34f, 0.12f}, {-0.14f, 0.26f, 0.1f}, {-0.27f, 0.16f, 0.08f}};
    for (const auto& r : rolls) {
        p.fillEllipse({0, r[0]}, r[1] + 0.02f, r[2] + 0.02f, palette::chocolate);
        p.fillRadial({0, r[0]}, r[1], r[2], {-r[1] * 0.3f, r[0] - r[2] * 0.4f}, palette::white, frosting.shade(-0.08f));
    }
    cherry(p, {0.0f, -0.36f});
    p.pop();
}

}  // namespace tw::art
