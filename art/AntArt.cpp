/*
 * Draws an ant from simple shapes, facing along +x with the head near 0.28 and the abdomen behind
 * the origin; negative y is up. draw() looks up the colours and proportions of the kind, then
 * paints from back to front, so the order of its calls decides what covers what. Movement is
 * worked out from style.time alone and nothing is kept between calls, so the same kind, style and
 * time give the same picture.
 */
#include "art/AntArt.h"

#include <cmath>
#include <numbers>
#include <utility>


namespace tw::art {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

struct AntLook {
    Rgba body;
    Rgba highlight;
    Rgba legs;
    float abdomen = 1;   // size factor of the abdomen
    float legReach = 1;  // length factor of the legs
    float stride = 9;    // leg cycles per second, times 2 pi
};

AntLook lookOf(AntArt::Kind kind) {
    switch (kind) {
        case AntArt::Kind::Ordinary: return {Rgba::hex(0x4A2418), Rgba::hex(0xA0583A), Rgba::hex(0x2A140C)};
        case AntArt::Kind::Armoured: return {Rgba::hex(0x5F6B76), Rgba::hex(0xD6DEE6), Rgba::hex(0x2E353C), 1.15f, 0.95f, 7};
        case AntArt::Kind::Fast: return {Rgba::hex(0x17755C), Rgba::hex(0x6FE0B8), Rgba::hex(0x0C3A2E), 0.85f, 1.18f, 15};
        case AntArt::Kind::Golden: return {Rgba::hex(0xD19A0A), Rgba::hex(0xFFF3A6), Rgba::hex(0x7A5600)};
        case AntArt::Kind::Icy: return {Rgba::hex(0x5AAFD8), Rgba::hex(0xF2FBFF), Rgba::hex(0x2A6A8C)};
        case AntArt::Kind::Fiery: return {Rgba::hex(0xA8231A), Rgba::hex(0xFFA040), Rgba::hex(0x4E0E08)};
    }
    // Reached only by a value outside the enumerators. The call goes one level deep, as Ordinary
    // returns from the switch.
    return lookOf(AntArt::Kind::Ordinary);
}

// A glossy body segment lit from the upper left.
void segment(Painter& p, Vec2 c, float rx, float ry, const AntLook& look) {
    // The larger ellipse beneath leaves a rim 0.012 wide in the leg colour, which serves as the
    // outline.
    p.fillEllipse(c, rx + 0.012f, ry + 0.012f, look.legs);
    p.fillRadial(c, rx, ry, c + Vec2{-rx * 0.25f, -ry * 0.45f}, look.highlight, look.body);
}

void legs(Painter& p, const AntLook& look, float time) {
    // Femur and tibia directions of the front, middle and hind legs (right side).
    static constexpr float femur[3] = {0.95f, 1.62f, 2.30f};
    // Angles are in radians from the heading: a femur at 0.95 (54 degrees) points forward, one at
    // 2.30 (132 degrees) points back.
    static constexpr float tibia[3] = {0.45f, 1.72f, 2.75f};
    static constexpr Vec2 hips[3] = {{0.10f, 0.035f}, {0.05f, 0.045f}, {0.0f, 0.04f}};
    float width = 0.028f;
    for (int side : {1, -1}) {
        // On side 1 legs 0 and 2 get phase 0 and leg 1 gets pi; on side -1 it is the other way
        // round. Three legs are thus half a cycle from the other three.
        for (int i = 0; i < 3; ++i) {
            // Tripod gait: front and hind of one side move with the middle of the other.
            float phase = ((i % 2 == 0) == (side > 0)) ? 0.0f : pi;
            float swing = 0.22f * std::sin(time * look.stride + phase);
            auto s = static_cast<float>(side);
            Vec2 hip{hips[i].x, hips[i].y * s};
            // Multiplying the angle by s mirrors the leg across the x axis. Femur and tibia get
            // the same swing, so the knee keeps its bend and the leg turns as one piece about the
            // hip.
            Vec2 knee = hip + Vec2::polar(0.15f * look.legReach, s * (femur[i] + swing));
            Vec2 foot = knee + Vec2::polar(0.17f * look.legReach, s * (tibia[i] + swing));
            p.line(hip, knee, width, look.legs);
            p.line(knee, foot, width * 0.8f, look.legs);
        }
    }
}

void antennae(Painter& p, const AntLook& look, float time) {
    for (int side : {1, -1}) {
        auto s = static_cast<float>(side);
        // Adding s puts the two sides 2 radians apart, so the antennae don't move as mirror
        // images.
        float wiggle = 0.12f * std::sin(time * 5 + s);
        Vec2 base{0.31f, 0.03f * s};
        Vec2 elbow = base + Vec2::polar(0.12f, s * (0.95f + wiggle));
        Vec2 tip = elbow + Vec2::polar(0.15f, s * (0.3f + wiggle * 0.5f));
        p.line(base, elbow, 0.022f, look.legs);
        p.line(elbow, tip, 0.018f, look.legs);
        p.fillCircle(tip, 0.016f, look.legs);
    }
}

void head(Painter& p, const AntLook& look) {
    for (int side : {1, -1}) {  // mandibles
        auto s = static_cast<float>(side);
        // The jaws meet on the axis at 0.44. Their roots near 0.34 lie under the head, which is
        // painted next and reaches 0.375.
        const Vec2 jaw[] = {{0.34f, 0.035f * s}, {0.42f, 0.03f * s}, {0.44f, 0.0f}, {0.40f, 0.012f * s}, {0.35f, 0.01f * s}};
        p.fillPolygon(jaw, look.legs);
    }
    segment(p, {0.28f, 0}, 0.095f, 0.088f, look);
    for (int side : {1, -1}) {  // eyes with a glint
        auto s = static_cast<float>(side);
        p.fillEllipse({0.305f, 0.06f * s}, 0.026f, 0.022f, palette::ink);
        // The -0.006 is not multiplied by s, so both glints shift up, towards the light.
        p.fillCircle({0.30f, 0.055f * s - 0.006f}, 0.009f, palette::white.withAlpha(0.85f));
    }
}

void armourPlates(Painter& p, float abdomen) {
    Rgba line = Rgba::hex(0x2E353C, 0.8f);
    for (int i = 0; i < 3; ++i) {
        float x = -0.30f * abdomen + 0.09f * static_cast<float>(i) * abdomen;
        // The arc is centred on pi, so each plate line bulges towards the tail. For an abdomen of
        // 1.15, x runs through -0.345, -0.2415 and -0.138.
        p.arc({x + 0.1f, 0}, 0.15f * abdomen, 2.2f, 4.08f, 0.018f, line);
    }
    p.strokeCircle({0.05f, 0}, 0.075f, 0.016f, line);
    for (float y : {-0.04f, 0.04f}) p.fillCircle({0.05f, y}, 0.012f, Rgba::hex(0xE8EEF2));
}

void speedStreaks(Painter& p, float time) {
    for (int i = 0; i < 3; ++i) {
        float y = -0.09f + 0.09f * static_cast<float>(i);
        // Each streak slides back by up to 0.06 and jumps to its start 2.5 times a second; the
        // 0.33 staggers the three.
        float shift = std::fmod(time * 2.5f + static_cast<float>(i) * 0.33f, 1.0f) * 0.06f;
        p.line({-0.47f - shift, y}, {-0.64f - shift, y}, 0.02f, palette::white.withAlpha(0.55f));
    }
}

void sparkle(Painter& p, Vec2 c, float size, float time) {
    // The pulse runs from 0.2 to 1, so a sparkle of size 0.08 shrinks to 0.016. The c.x term puts
    // sparkles at different places out of step.
    float pulse = 0.6f + 0.4f * std::sin(time * 6 + c.x * 20);
    float s = size * pulse;
    const Vec2 star[] = {{c.x, c.y - s}, {c.x + s * 0.22f, c.y - s * 0.22f}, {c.x + s, c.y},
                         {c.x + s * 0.22f, c.y + s * 0.22f}, {c.x, c.y + s}, {c.x - s * 0.22f, c.y + s * 0.22f},
                         {c.x - s, c.y}, {c.x - s * 0.22f, c.y - s * 0.22f}};
    p.fillPolygon(star, palette::white.withAlpha(0.95f));
}

void snowflake(Painter& p, Vec2 c, float r) {
    Rgba frost = palette::white.withAlpha(0.9f);
    for (int i = 0; i < 3; ++i) {
        // Three full lines, 60 degrees apart, make the six arms.
        float a = static_cast<float>(i) * pi / 3;
        p.line(c + Vec2::polar(r, a), c - Vec2::polar(r, a), 0.014f, frost);
    }
    p.fillCircle(c, 0.018f, frost);
}

void flames(Painter& p, float abdomen, float time) {
    static constexpr Rgba colours[2] = {Rgba::hex(0xFF6A1A, 0.9f), Rgba::hex(0xFFD23A, 0.95f)};
    // The larger layer comes first, so the one at 0.6 scale lies on top as the bright core.
    for (int layer = 0; layer < 2; ++layer) {
        float k = layer == 0 ? 1.0f : 0.6f;
        for (int i = -1; i <= 1; ++i) {
            auto fi = static_cast<float>(i);
            float flicker = 0.05f * std::sin(time * 13 + fi * 2.1f + static_cast<float>(layer));
            float baseX = -0.16f * abdomen;
            // With no flicker the outer middle tongue is 0.24 * 1.2 = 0.288 long. From a base at
            // -0.16 it ends at -0.448, just past the tail at -0.43; the side tongues are 0.204
            // long and stay short of it.
            float len = (0.24f + flicker) * k * (i == 0 ? 1.2f : 0.85f);
            float w = 0.065f * k;
            float y = fi * 0.075f;
            const Vec2 tongue[] = {{baseX, y - w}, {baseX - len * 0.55f, y - w * 0.8f}, {baseX - len, y + flicker * 0.6f},
                                   {baseX - len * 0.55f, y + w * 0.8f}, {baseX, y + w}, {baseX + w * 0.8f, y}};
            p.fillPolygon(tongue, colours[layer]);
        }
    }
}

}  // namespace

// A new kind needs a row here and a case in lookOf(); without the case it would be drawn in the
// ordinary colours.
std::optional<AntArt::Kind> AntArt::named(std::string_view name) {
    static constexpr std::pair<std::string_view, Kind> looks[] = {
        {"ordinary", Kind::Ordinary}, {"armoured", Kind::Armoured}, {"fast", Kind::Fast},
        {"golden", Kind::Golden},     {"icy", Kind::Icy},           {"fiery", Kind::Fiery}};
    return lookNamed(looks, name);
}

void AntArt::draw(Painter& p, Kind kind, const ArtStyle& style) {
    AntLook look = lookOf(kind);
    float ab = look.abdomen;
    // Paired with the pop() at the end; returning in between would leave the painter's stack
    // unbalanced.
    p.push();
    p.tint(style.tint);
    // Glows and streaks come first so that they lie behind the body.
    if (kind == AntArt::Kind::Golden) p.glow({-0.05f, 0}, 0.6f, Rgba::hex(0xFFD84A, 0.55f));
    if (kind == AntArt::Kind::Icy) p.glow({-0.05f, 0}, 0.55f, Rgba::hex(0x9FE6FF, 0.4f));
    if (kind == AntArt::Kind::Fiery) p.glow({-0.12f, 0}, 0.55f, Rgba::hex(0xFF7A1A, 0.5f));
    if (kind == AntArt::Kind::Fast) speedStreaks(p, style.time);
    p.fillEllipse({-0.02f, 0.06f}, 0.42f, 0.2f, palette::shadow);  // cast shadow
    legs(p, look, style.time);
    antennae(p, look, style.time);
    // Centre and length scale together, so the front end stays at -0.03 * ab, next to the waist.
    // The fast ant's abdomen is 0.17 by 0.102 in radius, the ordinary one's 0.2 by 0.15.
    segment(p, {-0.23f * ab, 0}, 0.2f * ab, (kind == AntArt::Kind::Fast ? 0.12f : 0.15f) * ab, look);  // abdomen
    // Painted over the abdomen but under the waist, thorax and head.
    if (kind == AntArt::Kind::Fiery) flames(p, ab, style.time);
    p.fillEllipse({-0.03f, 0}, 0.035f, 0.028f, look.legs);                                      // waist
    segment(p, {0.07f, 0}, 0.1f, 0.065f, look);                                                  // thorax
    head(p, look);
    if (kind == AntArt::Kind::Armoured) armourPlates(p, ab);
    if (kind == AntArt::Kind::Golden) {
        // The time offsets separate the three pulses further.
        sparkle(p, {-0.3f, -0.1f}, 0.08f, style.time);
        sparkle(p, {0.12f, 0.12f}, 0.06f, style.time + 1.3f);
        sparkle(p, {0.3f, -0.14f}, 0.05f, style.time + 2.1f);
    }
    if (kind == AntArt::Kind::Icy) snowflake(p, {-0.23f, 0}, 0.085f);
    p.pop();
}

}  // namespace tw::art
