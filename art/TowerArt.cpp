/*
 * Paints a tower as two layers: a pedestal that never turns and a head that rotates to the style's
 * aim. The kind picks the ring colour, the head painter and the beam look, each through its own
 * switch, so a new kind has to be added in several places. Head painters work in local coordinates
 * with the front at +x and leave turning, mirroring and tinting to drawHead. They build shapes
 * from back to front, mostly with helpers that put ink under or around a coloured part. Nothing is
 * kept between calls; the moving details are computed from the style's time.
 */
#include "art/TowerArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <utility>
#include <vector>


namespace tw::art {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float outline = 0.018f;  // ink border around head parts

using Kind = TowerArt::Kind;

// Colours only the pedestal's ring; the head painters carry their own colours. The switch has no
// default, so compilers can warn when a kind is left out, and the return after it serves values
// outside the enum.
Rgba accentOf(Kind kind) {
    switch (kind) {
        case Kind::Slipper: return Rgba::hex(0xF25C8A);
        case Kind::Boot: return Rgba::hex(0x9C6432);
        case Kind::Magnifier: return Rgba::hex(0xFFB020);
        case Kind::Bellows: return Rgba::hex(0x62C4F2);
        case Kind::Glove: return Rgba::hex(0xFFD21F);
        case Kind::SprayCan: return Rgba::hex(0x62C02E);
    }
    return palette::stone;
}

// A five-pointed star (concave outline) for the upgrade pips.
std::vector<Vec2> star(Vec2 c, float r) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        float radius = i % 2 == 0 ? r : r * 0.45f;
        points.push_back(c + Vec2::polar(radius, -pi / 2 + static_cast<float>(i) * pi / 5));
    }
    return points;
}

void pips(Painter& p, int level) {
    // Level 0 or below draws no pips, and anything above 5 draws five.
    level = std::clamp(level, 0, 5);
    float spacing = 0.13f;
    // Centres the row on x = 0: level 3 gives x0 = -0.13 and pips at -0.13, 0 and 0.13.
    float x0 = -spacing * static_cast<float>(level - 1) / 2;
    for (int i = 0; i < level; ++i) {
        Vec2 c{x0 + spacing * static_cast<float>(i), 0.39f};
        p.fillPolygon(star(c, 0.075f), palette::ink);
        p.fillPolygon(star(c, 0.055f), palette::gold);
        p.fillCircle(c + Vec2{-0.01f, -0.012f}, 0.014f, palette::white.withAlpha(0.7f));
    }
}

// Filled ellipse with an ink border and soft light from the upper left.
void shaded(Painter& p, Vec2 c, float rx, float ry, const Rgba& colour) {
    // The border lies outside the given radii, so a part ends up 0.018 larger on each side than
    // its rx and ry say.
    p.fillEllipse(c, rx + outline, ry + outline, palette::ink);
    p.fillRadial(c, rx, ry, c + Vec2{-rx * 0.3f, -ry * 0.4f}, colour.shade(0.35f), colour);
}

void shadedBox(Painter& p, const Rect& r, float radius, const Rgba& colour) {
    // A negative inset grows the box. The corner radius grows by the same amount, which keeps the
    // border equally wide round the corners.
    p.fillRoundedRect(r.inset(-outline), radius + outline, palette::ink);
    p.fillRoundedRect(r, radius, colour.shade(0.3f), colour.shade(-0.12f));
}

void shadedLine(Painter& p, Vec2 a, Vec2 b, float width, const Rgba& colour) {
    // The outline counts twice because it shows on both sides of the line: a width of 0.1 gets
    // 0.136 of ink.
    p.line(a, b, width + 2 * outline, palette::ink);
    p.line(a, b, width, colour);
}

void slipper(Painter& p) {
    // Footprint-shaped sole, wider at the toe.
    std::vector<Vec2> sole;
    for (int i = 0; i < 48; ++i) {
        float a = 2 * pi * static_cast<float>(i) / 48;
        // Runs from 0 at the heel (a = pi) to 1 at the toe (a = 0), so the half-width factor below
        // goes from 0.12 to 0.18.
        float toe = (std::cos(a) + 1) / 2;
        sole.push_back({0.36f * std::cos(a), (0.12f + 0.06f * toe) * std::sin(a)});
    }
    p.push();
    // Scaling about the origin gives a border that is thicker at the ends (about 0.03 at the toe)
    // than along the sides.
    p.scale(1.08f);
    p.fillPolygon(sole, palette::ink);
    p.pop();
    p.fillPolygon(sole, Rgba::hex(0xC2477A));
    p.fillEllipse({-0.13f, 0}, 0.15f, 0.095f, Rgba::hex(0x8E2F58));   // heel opening
    p.fillEllipse({-0.14f, 0}, 0.12f, 0.07f, Rgba::hex(0xFFD3E4));    // insole
    Rgba fur = Rgba::hex(0xF7A8CB);
    for (int i = -3; i <= 3; ++i) {  // fluffy rim of the upper
        float a = static_cast<float>(i) * 0.36f;
        // The minus before the cosine puts the tufts on the heel side of the upper. They are
        // painted before it, so it hides their inner halves and only a fringe sticks out.
        p.fillCircle(Vec2{0.14f, 0} + Vec2{-0.17f * std::cos(a), 0.17f * std::sin(a)}, 0.045f, fur.shade(0.15f));
    }
    p.fillRadial({0.15f, 0}, 0.19f, 0.16f, {0.1f, -0.06f}, fur.shade(0.4f), fur);
    for (Vec2 puff : {Vec2{0.2f, 0}, Vec2{0.17f, -0.045f}, Vec2{0.17f, 0.045f}, Vec2{0.24f, -0.03f}, Vec2{0.24f, 0.03f}}) {
        // Each puff brings its own darker disc, which also covers part of the puffs before it and
        // keeps the five apart in the pompom.
        p.fillCircle(puff, 0.05f, Rgba::hex(0xE8DDE3));
        p.fillRadial(puff, 0.044f, 0.044f, puff + Vec2{-0.015f, -0.015f}, palette::white, Rgba::hex(0xF3EEF1));
    }
}

// Strokes the edge itself instead of laying a scaled copy underneath, because on a concave shape
// such as the boot a scaled copy would leave an uneven border.
void outlinedPolygon(Painter& p, std::span<const Vec2> points, const Rgba& colour) {
    p.fillPolygon(points, colour);
    p.strokePolyline(points, outline * 2, palette::ink, true);
}

void boot(Painter& p) {
    Rgba leather = Rgba::hex(0x8B5A2B);
    Rgba rubber = Rgba::hex(0x3A2A20);
    // Side view: tall shaft at the back, foot forward, rounded toe at +x.
    std::vector<Vec2> upper = {{-0.30f, -0.36f}, {-0.05f, -0.36f}, {-0.05f, -0.08f}};
    for (int i = 1; i <= 6; ++i) {  // instep curving down to the toe
        float t = static_cast<float>(i) / 6;
        // Starts at i = 1 since (-0.05, -0.08) is already in the list. The sine flattens the curve
        // towards its end at (0.22, 0.02), where the toe takes over.
        upper.push_back({-0.05f + 0.27f * t, -0.08f + 0.1f * std::sin(t * pi / 2)});
    }
    for (int i = 1; i <= 8; ++i) {  // round toe
        float a = -pi / 2 + pi * static_cast<float>(i) / 8;
        // Half a circle from just past the top to the bottom at (0.22, 0.19). The extra cosine
        // term stretches it forward, so the tip is at x = 0.22 + 0.09 + 0.02 = 0.33.
        upper.push_back(Vec2{0.22f, 0.1f} + Vec2::polar(0.09f, a) * 1.0f + Vec2{0.02f * std::cos(a), 0});
    }
    // Same y as the end of the toe, which gives a flat underside; the sole, from y = 0.16 to 0.22,
    // later covers this edge.
    upper.push_back({-0.30f, 0.19f});
    p.push();
    p.translate({0.0f, 0.04f});
    outlinedPolygon(p, upper, leather);
    p.fillRoundedRect({-0.27f, -0.32f, 0.06f, 0.46f}, 0.03f, leather.shade(0.22f));  // light on the shaft
    p.fillEllipse({0.24f, 0.07f}, 0.05f, 0.03f, leather.shade(0.35f));                 // shine on the toe
    shadedBox(p, {-0.32f, -0.41f, 0.29f, 0.08f}, 0.03f, leather.shade(-0.3f));          // cuff
    shadedBox(p, {-0.30f, 0.16f, 0.64f, 0.06f}, 0.03f, rubber);                          // sole
    shadedBox(p, {-0.32f, 0.17f, 0.16f, 0.1f}, 0.02f, rubber);                           // heel
    const Vec2 eyelets[] = {{-0.08f, -0.28f}, {-0.08f, -0.2f}, {-0.06f, -0.12f}, {0.0f, -0.06f}};
    for (Vec2 c : eyelets) {  // laces down the front
        p.line(c + Vec2{-0.05f, -0.025f}, c + Vec2{0.03f, 0.025f}, 0.02f, palette::cream);
        p.line(c + Vec2{-0.05f, 0.025f}, c + Vec2{0.03f, -0.025f}, 0.02f, palette::cream);
    }
    p.pop();
}

void magnifier(Painter& p, float time) {
    shadedLine(p, {-0.38f, 0}, {-0.1f, 0}, 0.1f, Rgba::hex(0x7A4A24));
    for (float x : {-0.32f, -0.26f, -0.2f}) p.line({x, -0.05f}, {x, 0.05f}, 0.012f, Rgba::hex(0x4A2A14));
    shadedBox(p, {-0.11f, -0.06f, 0.08f, 0.12f}, 0.02f, Rgba::hex(0xB8C0C8));  // collar
    Vec2 lens{0.17f, 0};
    // Three stacked discs form the rim: ink out to 0.238, metal to 0.22 and glass to 0.17. They
    // come after the handle and collar so that the rim overlaps the joint.
    p.fillCircle(lens, 0.22f + outline, palette::ink);
    p.fillCircle(lens, 0.22f, Rgba::hex(0xC9A24A));
    p.fillRadial(lens, 0.17f, 0.17f, lens + Vec2{-0.05f, -0.06f}, Rgba::hex(0xE8F8FF, 0.95f), Rgba::hex(0x8FD0F0, 0.9f));
    p.arc(lens, 0.12f, pi * 1.05f, pi * 1.45f, 0.03f, palette::white.withAlpha(0.9f));
    p.strokeCircle(lens, 0.195f, 0.012f, palette::white.withAlpha(0.5f));
    // Swings between 0.5 and 1, so the glow's alpha moves between 0.4 and 0.8.
    float pulse = 0.75f + 0.25f * std::sin(time * 8);
    p.glow(lens + Vec2{0.05f, 0.03f}, 0.09f, Rgba::hex(0xFFC040, 0.8f * pulse));
}

void bellows(Painter& p) {
    // Builds the outline of the board enlarged by grow, so one shape serves for ink, leather and
    // wood.
    auto board = [](float grow) {
        std::vector<Vec2> pts;
        Vec2 c{-0.08f, 0};
        float r = 0.23f + grow;
        for (int i = 0; i <= 30; ++i) {
            // The arc leaves out 0.7 radians on either side of +x, where the two points added
            // afterwards form the neck. It ends on the negative y side, so the neck must begin
            // with its negative y point or the outline would cross itself.
            float a = 0.7f + (2 * pi - 1.4f) * static_cast<float>(i) / 30;
            pts.push_back(c + Vec2::polar(r, a));
        }
        pts.push_back({0.2f + grow, -0.06f - grow * 0.5f});
        pts.push_back({0.2f + grow, 0.06f + grow * 0.5f});
        return pts;
    };
    // Handle at the back, nozzle at the front.
    shadedBox(p, {-0.44f, -0.05f, 0.16f, 0.1f}, 0.04f, Rgba::hex(0x9A6434));
    const Vec2 nozzle[] = {{0.16f, -0.065f}, {0.4f, -0.025f}, {0.4f, 0.025f}, {0.16f, 0.065f}};
    outlinedPolygon(p, nozzle, Rgba::hex(0xD9A441));
    p.line({0.18f, -0.03f}, {0.38f, -0.012f}, 0.015f, Rgba::hex(0xFFE08A));
    // The larger copies go first: 0.015 of ink stays visible outside the leather, and 0.045 of
    // leather outside the board.
    p.fillPolygon(board(0.06f), palette::ink);
    p.fillPolygon(board(0.045f), Rgba::hex(0x6A3C1E));  // leather folds showing round the board
    for (int i = 0; i < 14; ++i) {
        // Dividing by 13 for 14 creases puts one on each end of the range, from 0.85 to 2 pi -
        // 0.85, clear of the neck.
        float a = 0.85f + (2 * pi - 1.7f) * static_cast<float>(i) / 13;
        Vec2 c{-0.08f, 0};
        p.line(c + Vec2::polar(0.235f, a), c + Vec2::polar(0.285f, a), 0.012f, Rgba::hex(0x3E2210));
    }
    std::vector<Vec2> top = board(0);
    p.fillPolygon(top, Rgba::hex(0xB57B45));
    // Fades to the board's own colour at zero alpha, so the sheen has no visible edge.
    p.fillRadial({-0.12f, -0.06f}, 0.16f, 0.12f, Rgba::hex(0xD9A268, 0.8f), Rgba::hex(0xB57B45, 0));
    // Carved snowflake: it blows cold air.
    Vec2 c{-0.08f, 0};
    for (int i = 0; i < 3; ++i) {
        float a = static_cast<float>(i) * pi / 3;
        // Each line crosses the centre, so three of them, 60 degrees apart, make six arms.
        p.line(c + Vec2::polar(0.09f, a), c - Vec2::polar(0.09f, a), 0.022f, Rgba::hex(0x62C4F2));
    }
    for (float y : {-0.15f, 0.15f}) p.fillCircle({-0.08f, y}, 0.02f, Rgba::hex(0xD9A441));
}

void glove(Painter& p, float time) {
    Rgba white = Rgba::hex(0xFBFBFB);
    Rgba crease = Rgba::hex(0x9AA0A6);
    shadedBox(p, {-0.4f, -0.15f, 0.12f, 0.3f}, 0.05f, palette::gold);  // cuff
    // The folded fingers come before the palm, which then covers their inner ends.
    for (Vec2 k : {Vec2{0.03f, 0.02f}, Vec2{0.02f, 0.09f}, Vec2{-0.02f, 0.15f}}) shaded(p, k, 0.06f, 0.045f, white);
    shaded(p, {-0.13f, 0.01f}, 0.17f, 0.16f, white);  // palm
    shadedLine(p, {-0.08f, -0.06f}, {0.33f, -0.06f}, 0.1f, white);      // pointing finger
    p.line({-0.08f, -0.06f}, {0.33f, -0.06f}, 0.06f, white.shade(0.2f));
    p.fillEllipse({0.31f, -0.075f}, 0.03f, 0.02f, Rgba::hex(0xF3D6D0));  // nail
    shaded(p, {-0.06f, -0.15f}, 0.085f, 0.045f, white);                 // thumb along the finger
    for (float y : {-0.05f, 0.03f, 0.1f}) p.line({-0.24f, y}, {-0.12f, y}, 0.014f, crease);
    // Ranges from 0.2 to 1, so the sparkle shrinks to a radius of 0.014 but never vanishes.
    float twinkle = 0.6f + 0.4f * std::sin(time * 7);
    Vec2 s{0.4f, -0.12f};
    float r = 0.07f * twinkle;
    // Tips at distance r alternate with inner points at a quarter of r on the diagonals, which
    // gives a slim four-pointed star.
    const Vec2 sparkle[] = {{s.x, s.y - r}, {s.x + r * 0.25f, s.y - r * 0.25f}, {s.x + r, s.y}, {s.x + r * 0.25f, s.y + r * 0.25f},
                            {s.x, s.y + r}, {s.x - r * 0.25f, s.y + r * 0.25f}, {s.x - r, s.y}, {s.x - r * 0.25f, s.y - r * 0.25f}};
    p.glow(s, 0.1f, Rgba::hex(0xFFD21F, 0.7f));
    p.fillPolygon(sparkle, Rgba::hex(0xFFF6C0));
}

void sprayCan(Painter& p, float time) {
    Rgba body = Rgba::hex(0xB4DE3C);
    shadedBox(p, {-0.37f, -0.16f, 0.54f, 0.32f}, 0.05f, body);
    p.fillRect({-0.28f, -0.16f, 0.32f, 0.32f}, Rgba::hex(0x2E6B1F));  // label
    p.fillRect({-0.28f, -0.16f, 0.32f, 0.05f}, Rgba::hex(0x4C8F2F));
    Vec2 badge{-0.12f, 0.01f};
    p.fillCircle(badge, 0.1f, palette::white);
    // A little ant, crossed out.
    p.fillEllipse(badge + Vec2{-0.035f, 0}, 0.032f, 0.022f, palette::ink);
    p.fillEllipse(badge + Vec2{0.005f, 0}, 0.02f, 0.016f, palette::ink);
    p.fillCircle(badge + Vec2{0.038f, 0}, 0.017f, palette::ink);
    for (float x : {-0.02f, 0.005f, 0.03f}) p.line(badge + Vec2{x, -0.045f}, badge + Vec2{x - 0.01f, 0.045f}, 0.008f, palette::ink);
    p.strokeCircle(badge, 0.085f, 0.022f, Rgba::hex(0xE0302A));
    p.line(badge + Vec2{-0.06f, -0.06f}, badge + Vec2{0.06f, 0.06f}, 0.022f, Rgba::hex(0xE0302A));
    shadedBox(p, {0.16f, -0.12f, 0.07f, 0.24f}, 0.03f, Rgba::hex(0xB8C0C8));  // shoulder
    shadedBox(p, {0.23f, -0.07f, 0.09f, 0.14f}, 0.025f, Rgba::hex(0xE0302A)); // nozzle cap
    p.fillCircle({0.325f, -0.02f}, 0.015f, palette::ink);
    for (int i = 0; i < 3; ++i) {  // a puff of spray
        // The three puffs run a third of a cycle apart: at time 0 their t is 0, 1/3 and 2/3. A
        // cycle lasts 1 / 1.5 of a time unit.
        float t = std::fmod(time * 1.5f + static_cast<float>(i) / 3, 1.0f);
        // The middle puff flies straight and the outer two drift apart. Alpha reaches 0 as t nears
        // 1, which hides the jump back to the nozzle.
        p.fillCircle({0.36f + t * 0.14f, -0.02f + (static_cast<float>(i) - 1) * t * 0.06f}, 0.02f + t * 0.04f,
                     Rgba::hex(0x9BE564, 0.6f * (1 - t)));
    }
}

}  // namespace

std::optional<Kind> TowerArt::named(std::string_view name) {
    // The keys are the names used for tower kinds elsewhere, not the enumerators: "flu" gives
    // Bellows and "tapflu" gives Glove.
    static constexpr std::pair<std::string_view, Kind> looks[] = {
        {"slipper", Kind::Slipper}, {"boot", Kind::Boot},      {"mag", Kind::Magnifier},
        {"flu", Kind::Bellows},     {"tapflu", Kind::Glove},   {"poison", Kind::SprayCan}};
    return lookNamed(looks, name);
}

BeamLook TowerArt::beamOf(Kind kind) {
    switch (kind) {
        case Kind::Bellows:
        case Kind::Glove: return BeamLook::Wind;
        case Kind::SprayCan: return BeamLook::Mist;
        // Slipper, Boot and Magnifier end up here, and so would a new kind without a case of its
        // own.
        default: return BeamLook::Ray;
    }
}

void TowerArt::drawBase(Painter& p, Kind kind, const ArtStyle& style) {
    Rgba accent = accentOf(kind);
    p.push();
    p.tint(style.tint);
    p.fillEllipse({0.03f, 0.06f}, 0.45f, 0.43f, palette::shadow);
    p.fillCircle({0, 0}, 0.44f, palette::ink);
    p.fillRadial({0, 0}, 0.42f, 0.42f, {-0.12f, -0.16f}, Rgba::hex(0xE4DDD2), Rgba::hex(0x9C9488));
    p.strokeCircle({0, 0}, 0.355f, 0.055f, accent);
    p.strokeCircle({0, 0}, 0.385f, 0.012f, accent.shade(0.5f));
    p.fillCircle({0, 0}, 0.32f, Rgba::hex(0x8A8276));
    // The darker colour sits at a point shifted to the lower right, opposite to the pedestal's
    // highlight, so the middle looks hollow.
    p.fillRadial({0, 0}, 0.3f, 0.3f, {0.05f, 0.08f}, Rgba::hex(0x6E675D), Rgba::hex(0x8A8276));
    for (int i = 0; i < 4; ++i) p.fillCircle(Vec2::polar(0.355f, pi / 4 + static_cast<float>(i) * pi / 2), 0.022f, palette::white.withAlpha(0.85f));
    pips(p, style.level);
    p.pop();
}

void TowerArt::drawHead(Painter& p, Kind kind, const ArtStyle& style) {
    p.push();
    p.tint(style.tint);
    // An aim of 0 leaves the head pointing to +x, the way the painters draw it.
    p.rotate(style.aim);
    p.scale(0.92f);
    // Side-view heads stay upright when they aim to the left.
    bool sideView = kind == Kind::Boot || kind == Kind::SprayCan || kind == Kind::Glove;
    // Must follow the rotation, so that it mirrors the head across its own long axis. Done before
    // it, the mirror would flip the aim too, and a head meant for 135 degrees would point to 225.
    if (sideView && std::cos(style.aim) < 0) p.scale(1, -1);
    switch (kind) {
        case Kind::Slipper: slipper(p); break;
        case Kind::Boot: boot(p); break;
        case Kind::Magnifier: magnifier(p, style.time); break;
        case Kind::Bellows: bellows(p); break;
        case Kind::Glove: glove(p, style.time); break;
        case Kind::SprayCan: sprayCan(p, style.time); break;
    }
    p.pop();
}

void TowerArt::draw(Painter& p, Kind kind, const ArtStyle& style) {
    drawBase(p, kind, style);
    drawHead(p, kind, style);
}

}  // namespace tw::art
