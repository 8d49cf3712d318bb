/*
 * Paints one ground tile per call, centred on the origin and reaching 0.5 to each side. The two
 * build spots share a bevelled slab and add their own marks on top; path and grass start from a
 * full square of flat colour and strew details over it. Those details come from a local generator
 * seeded by the style, so a tile's layout depends on its seed alone and no state survives between
 * calls. The order of the draws from that generator is part of the look: adding or moving one
 * changes everything scattered after it.
 */
#include "art/TerrainArt.h"

#include <cmath>
#include <numbers>


namespace tw::art {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// A small deterministic generator so a tile looks the same every frame.
class Scatter {
public:
    // Multiplying spreads neighbouring seeds far apart, and the added constant keeps seed 0 from
    // starting at state 0. Unsigned overflow simply wraps.
    explicit Scatter(unsigned seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
    float next() {  // in [0, 1)
        state_ = state_ * 1664525u + 1013904223u;
        // Dropping the low 8 bits removes the least random part of such a generator. The 24 bits
        // left fit a float exactly, so the largest result is (2^24 - 1) / 2^24 and never rounds up
        // to 1.
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }
    float between(float a, float b) { return a + (b - a) * next(); }

private:
    unsigned state_;
};

void slab(Painter& p, const Rgba& light, const Rgba& dark) {
    const Rect outer{-0.46f, -0.46f, 0.92f, 0.92f};
    p.fillRoundedRect(outer.offset({0.02f, 0.04f}), 0.12f, palette::shadow);
    p.fillRoundedRect(outer, 0.12f, palette::ink.withAlpha(0.85f));
    p.fillRoundedRect(outer.inset(0.025f), 0.1f, light, dark);
    // The gradient runs the opposite way to the rim's, which makes the middle look sunken.
    p.fillRoundedRect(outer.inset(0.08f), 0.07f, dark.shade(0.1f), light.shade(-0.05f));
}

}  // namespace

void TerrainArt::drawFreeSpot(Painter& p, const ArtStyle& style) {
    p.push();
    p.tint(style.tint);
    slab(p, Rgba::hex(0xEDE6DA), Rgba::hex(0xC9BFAE));
    // Corner marks and a plus: "build here".
    Rgba mark = palette::white.withAlpha(0.8f);
    for (Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
        Vec2 c = corner * 0.28f;
        // Both arms run inwards from the corner: at (-0.28, -0.28) they end at (-0.16, -0.28) and
        // (-0.28, -0.16).
        const Vec2 bracket[] = {c - Vec2{corner.x * 0.12f, 0}, c, c - Vec2{0, corner.y * 0.12f}};
        p.strokePolyline(bracket, 0.035f, mark);
    }
    p.line({-0.11f, 0}, {0.11f, 0}, 0.06f, mark);
    p.line({0, -0.11f}, {0, 0.11f}, 0.06f, mark);
    p.pop();
}

void TerrainArt::drawLockedSpot(Painter& p, const ArtStyle& style) {
    p.push();
    p.tint(style.tint);
    slab(p, Rgba::hex(0x9A938A), Rgba::hex(0x6E675F));
    for (int i = -2; i <= 2; ++i) {  // warning hatching
        float x = static_cast<float>(i) * 0.15f;
        p.line({x - 0.1f, 0.28f}, {x + 0.1f, -0.28f}, 0.035f, palette::ink.withAlpha(0.12f), false);
    }
    // Padlock: shackle, body and keyhole.
    p.arc({0, -0.06f}, 0.12f, pi, 2 * pi, 0.07f, palette::ink);
    p.arc({0, -0.06f}, 0.12f, pi, 2 * pi, 0.04f, Rgba::hex(0xC8CED4));
    // Short legs carry the shackle from the arc's ends down to y = 0, just below the body's top
    // edge at -0.02, so no gap shows.
    p.line({-0.12f, -0.06f}, {-0.12f, 0.0f}, 0.04f, Rgba::hex(0xC8CED4), false);
    p.line({0.12f, -0.06f}, {0.12f, 0.0f}, 0.04f, Rgba::hex(0xC8CED4), false);
    const Rect body{-0.19f, -0.02f, 0.38f, 0.28f};
    p.fillRoundedRect(body.inset(-0.02f), 0.07f, palette::ink);
    p.fillRoundedRect(body, 0.05f, palette::gold.shade(0.3f), palette::goldDark);
    p.fillCircle({0, 0.09f}, 0.04f, palette::ink);
    const Vec2 slot[] = {{-0.02f, 0.1f}, {0.02f, 0.1f}, {0.03f, 0.19f}, {-0.03f, 0.19f}};
    p.fillPolygon(slot, palette::ink);
    p.pop();
}

void TerrainArt::drawPath(Painter& p, const ArtStyle& style) {
    p.push();
    p.tint(style.tint);
    p.fillRect({-0.5f, -0.5f, 1, 1}, palette::dirt);
    Scatter s(style.seed);
    for (int i = 0; i < 10; ++i) {  // darker patches
        Vec2 c{s.between(-0.4f, 0.4f), s.between(-0.4f, 0.4f)};
        p.fillEllipse(c, s.between(0.06f, 0.14f), s.between(0.04f, 0.09f), palette::dirt.shade(-0.08f).withAlpha(0.6f));
    }
    for (int i = 0; i < 7; ++i) {  // pebbles
        Vec2 c{s.between(-0.42f, 0.42f), s.between(-0.42f, 0.42f)};
        // At most 0.42 + 0.04 = 0.46 from the centre, so a pebble is not cut off at the tile's
        // edge.
        float r = s.between(0.018f, 0.04f);
        p.fillEllipse(c + Vec2{0.006f, 0.01f}, r, r * 0.8f, palette::shadow);
        p.fillRadial(c, r, r * 0.8f, c + Vec2{-r * 0.3f, -r * 0.3f}, Rgba::hex(0xE8E0D4), Rgba::hex(0xA89C8A));
    }
    p.pop();
}

void TerrainArt::drawGrass(Painter& p, const ArtStyle& style) {
    p.push();
    p.tint(style.tint);
    p.fillRect({-0.5f, -0.5f, 1, 1}, palette::grass);
    // The offset keeps grass from repeating the scatter of a path tile with the same seed.
    Scatter s(style.seed + 77);
    for (int i = 0; i < 6; ++i) {
        Vec2 c{s.between(-0.4f, 0.4f), s.between(-0.4f, 0.4f)};
        p.fillEllipse(c, s.between(0.08f, 0.16f), s.between(0.06f, 0.12f), palette::grass.shade(0.06f).withAlpha(0.7f));
    }
    for (int i = 0; i < 14; ++i) {  // tufts
        Vec2 c{s.between(-0.45f, 0.45f), s.between(-0.45f, 0.45f)};
        Rgba blade = palette::grass.shade(s.next() > 0.5f ? -0.2f : 0.15f);
        for (float lean : {-0.4f, 0.0f, 0.4f}) p.line(c, c + Vec2::polar(0.05f, -pi / 2 + lean), 0.012f, blade);
    }
    p.pop();
}

}  // namespace tw::art
