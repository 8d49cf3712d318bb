/*
 * Draws the chat and partner pieces from simple shapes centred on the origin, with y growing
 * downwards. An emoji number selects a function from a table; most of those functions paint the
 * face disc first and then lay eyes, mouth and extras over it. The public methods wrap their work
 * in push and pop, so tint and transforms do not leak to the caller, while the emoji functions
 * rely on drawEmoji for that. The jinx box is the one piece here that moves with the time.
 */
#include "art/ChatArt.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>


namespace tw::art {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr Rgba faceLight = Rgba::hex(0xFFE680), faceDark = Rgba::hex(0xF2A900);
constexpr Rgba tear = Rgba::hex(0x59B8F5);

// Paints the disc that the features go on, so it has to be called before them. The rim is derived
// from the dark colour, which lets a recoloured face keep a matching edge.
void face(Painter& p, Rgba light = faceLight, Rgba dark = faceDark) {
    p.fillCircle({0.02f, 0.03f}, 0.44f, palette::shadow);
    p.fillRadial({0, 0}, 0.43f, 0.43f, {-0.14f, -0.16f}, light, dark);
    p.strokeCircle({0, 0}, 0.43f, 0.025f, dark.shade(-0.35f));
}

void eyes(Painter& p, float y = -0.08f, float r = 0.055f) {
    for (float x : {-0.14f, 0.14f}) p.fillEllipse({x, y}, r, r * 1.3f, palette::ink);
}

// The angles pass through pi / 2, which points down, so the arc sags. Here width is the radius:
// the default 0.2 puts the lowest point at y = 0.22.
void smile(Painter& p, float width = 0.2f) { p.arc({0, 0.02f}, width, pi * 0.2f, pi * 0.8f, 0.045f, palette::ink); }

// The angles pass through 1.5 pi, which points up, so the arc's highest point is at 0.3 - 0.16 =
// 0.14 and its ends hang lower.
void frown(Painter& p) { p.arc({0, 0.3f}, 0.16f, pi * 1.25f, pi * 1.75f, 0.045f, palette::ink); }

// Samples a heart curve whose x runs from -16 to 16, so dividing by 32 makes the shape exactly
// size wide. The loop stops before a full turn, so the first point is not repeated.
std::vector<Vec2> heart(Vec2 at, float size) {
    std::vector<Vec2> points;
    for (int i = 0; i < 32; ++i) {
        const float t = 2 * pi * static_cast<float>(i) / 32;
        // An exponent of exactly 3 keeps the sign of a negative sine, which forms the left half; a
        // fractional one would give NaN there.
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The curve has y pointing up, hence the minus. Its tip at t = pi has y = -17, which for
        // size 0.16 lands 0.085 below the centre.
        points.push_back({at.x + x * size / 32, at.y - y * size / 32});
    }
    return points;
}

// Translating before rotating makes the hand turn about its own position, not about the middle of
// the face.
void hand(Painter& p, Vec2 at, float turn) {
    p.push();
    p.translate(at);
    p.rotate(turn);
    const Rgba skin = Rgba::hex(0xFFCF5A), edge = Rgba::hex(0xB57A00);
    // The wider dark strokes go under the skin-coloured ones and leave an outline of 0.01 on both
    // sides. The palm comes later and covers the finger roots.
    for (float x : {-0.09f, -0.03f, 0.03f, 0.09f}) p.line({x, 0}, {x * 1.3f, -0.2f}, 0.055f, edge);
    for (float x : {-0.09f, -0.03f, 0.03f, 0.09f}) p.line({x, 0}, {x * 1.3f, -0.2f}, 0.035f, skin);
    p.fillEllipse({0, 0.03f}, 0.13f, 0.12f, edge);
    p.fillEllipse({0, 0.03f}, 0.11f, 0.1f, skin);
    p.line({-0.11f, 0.02f}, {-0.2f, -0.08f}, 0.05f, skin);
    p.pop();
}

void angry(Painter& p) {
    face(p, Rgba::hex(0xFF9A7A), Rgba::hex(0xD8301E));
    // The inner ends are lower than the outer ones, which makes the scowl; crying slants its brows
    // the other way.
    p.line({-0.25f, -0.2f}, {-0.06f, -0.12f}, 0.05f, palette::ink);
    p.line({0.25f, -0.2f}, {0.06f, -0.12f}, 0.05f, palette::ink);
    eyes(p, -0.04f, 0.045f);
    frown(p);
}

void sunglasses(Painter& p) {
    face(p);
    // The lenses reach inwards to x = -0.03 and 0.03, so the bridge from -0.05 to 0.05 overlaps
    // both and leaves no gap.
    for (float x : {-0.15f, 0.15f}) p.fillRoundedRect({x - 0.12f, -0.17f, 0.24f, 0.15f}, 0.05f, palette::ink);
    p.line({-0.05f, -0.12f}, {0.05f, -0.12f}, 0.04f, palette::ink);
    p.line({-0.2f, -0.14f}, {-0.13f, -0.14f}, 0.02f, palette::white.withAlpha(0.6f));
    smile(p, 0.18f);
}

void unamused(Painter& p) {
    face(p);
    for (float x : {-0.14f, 0.14f}) {
        p.line({x - 0.09f, -0.1f}, {x + 0.09f, -0.1f}, 0.04f, palette::ink);
        // The pupil's top lies under the lid stroke, so the eye looks half closed, and the shift
        // of 0.04 turns the glance sideways.
        p.fillEllipse({x + 0.04f, -0.06f}, 0.035f, 0.03f, palette::ink);
    }
    p.line({-0.12f, 0.18f}, {0.12f, 0.16f}, 0.045f, palette::ink);
}

void laughing(Painter& p) {
    face(p);
    for (float x : {-0.14f, 0.14f}) p.arc({x, -0.04f}, 0.07f, pi * 1.1f, pi * 1.9f, 0.04f, palette::ink);
    p.fillPolygon(std::array<Vec2, 4>{Vec2{-0.22f, 0.06f}, {0.22f, 0.06f}, {0.12f, 0.26f}, {-0.12f, 0.26f}}, palette::ink);
    p.fillEllipse({0, 0.2f}, 0.1f, 0.05f, palette::strawberry);
    for (float x : {-0.34f, 0.34f}) p.fillEllipse({x, 0.0f}, 0.05f, 0.09f, tear);
}

void grinning(Painter& p) {
    face(p);
    eyes(p);
    p.fillRoundedRect({-0.22f, 0.06f, 0.44f, 0.16f}, 0.07f, palette::ink);
    p.fillRoundedRect({-0.19f, 0.08f, 0.38f, 0.12f}, 0.05f, palette::white);
    p.line({-0.19f, 0.14f}, {0.19f, 0.14f}, 0.015f, palette::stone);
}

void smiling(Painter& p) {
    face(p);
    eyes(p);
    smile(p);
    for (float x : {-0.26f, 0.26f}) p.fillEllipse({x, 0.08f}, 0.07f, 0.04f, palette::strawberry.withAlpha(0.5f));
}

void heartEyes(Painter& p) {
    face(p);
    for (float x : {-0.15f, 0.15f}) p.fillPolygon(heart({x, -0.08f}, 0.16f), palette::cherry);
    smile(p, 0.22f);
}

void crying(Painter& p) {
    face(p, Rgba::hex(0xFFE9A0), Rgba::hex(0xE0A800));
    p.line({-0.24f, -0.14f}, {-0.08f, -0.2f}, 0.035f, palette::ink);
    p.line({0.24f, -0.14f}, {0.08f, -0.2f}, 0.035f, palette::ink);
    eyes(p, -0.06f, 0.045f);
    frown(p);
    p.fillRoundedRect({-0.19f, -0.02f, 0.07f, 0.3f}, 0.035f, tear);
    p.fillRoundedRect({0.12f, -0.02f, 0.07f, 0.3f}, 0.035f, tear);
}

void shocked(Painter& p) {
    face(p);
    for (float x : {-0.14f, 0.14f}) {
        p.fillCircle({x, -0.09f}, 0.09f, palette::white);
        p.strokeCircle({x, -0.09f}, 0.09f, 0.02f, palette::ink);
        p.fillCircle({x, -0.09f}, 0.04f, palette::ink);
    }
    p.fillEllipse({0, 0.17f}, 0.08f, 0.1f, palette::ink);
}

void thinking(Painter& p) {
    face(p);
    p.line({-0.24f, -0.2f}, {-0.06f, -0.23f}, 0.035f, palette::ink);
    p.line({0.08f, -0.17f}, {0.24f, -0.15f}, 0.035f, palette::ink);
    for (float x : {-0.14f, 0.14f}) p.fillEllipse({x + 0.03f, -0.1f}, 0.04f, 0.05f, palette::ink);
    p.line({-0.04f, 0.14f}, {0.14f, 0.1f}, 0.04f, palette::ink);
    hand(p, {-0.14f, 0.3f}, -0.6f);
}

void waving(Painter& p) {
    face(p);
    eyes(p);
    smile(p, 0.18f);
    hand(p, {0.3f, 0.24f}, 0.35f);
}

// The one emoji without a face. The thumb is painted over the finished fist, so its dark edge
// still shows where the two meet, and the cuff goes last to cover the wrist end.
void thumbsUp(Painter& p) {
    const Rgba skin = Rgba::hex(0xFFCF5A), edge = Rgba::hex(0xB57A00);
    p.fillRoundedRect({-0.22f, -0.06f, 0.38f, 0.42f}, 0.1f, edge);
    p.fillRoundedRect({-0.2f, -0.04f, 0.34f, 0.38f}, 0.09f, skin);
    for (float y : {0.06f, 0.15f, 0.24f}) p.line({-0.04f, y}, {0.12f, y}, 0.02f, edge);
    p.line({-0.12f, -0.04f}, {-0.04f, -0.36f}, 0.13f, edge);
    p.line({-0.12f, -0.04f}, {-0.04f, -0.36f}, 0.09f, skin);
    p.fillRoundedRect({0.14f, -0.02f, 0.1f, 0.36f}, 0.04f, palette::sky);
}

using Drawing = void (*)(Painter&);
// The position is the emoji's public number, listed in the header and used in its art name, so
// reordering changes what existing numbers show. If emojiCount grows without a new entry here, the
// last slot is a null pointer that drawEmoji would call.
constexpr std::array<Drawing, ChatArt::emojiCount> emojis = {angry,   sunglasses, unamused, laughing, grinning, smiling,
                                                           heartEyes, crying,   shocked,  thinking, waving,   thumbsUp};

constexpr std::array<Rgba, ChatArt::partnerCount> partnerBacks = {Rgba::hex(0x3FA9F5), Rgba::hex(0x4CC38A),
                                                                 Rgba::hex(0xF25C8A), Rgba::hex(0xA070E0)};
constexpr std::array<Rgba, ChatArt::frameCount> frameColours = {Rgba::hex(0xF2B705), Rgba::hex(0xC8D0D8),
                                                               Rgba::hex(0xF25C8A)};

}  // namespace

void ChatArt::drawEmoji(Painter& p, int emoji, const ArtStyle& style) {
    p.push();
    p.tint(style.tint);
    // The remainder keeps any number inside the table: 12 wraps to 0 and 13 to 1. A negative
    // number becomes a huge unsigned one first, so -1 selects entry 3.
    emojis[static_cast<std::size_t>(emoji) % emojis.size()](p);
    p.pop();
}

void ChatArt::drawBubble(Painter& p, const ArtStyle& style) {
    p.push();
    p.tint(style.tint);
    const std::array<Vec2, 3> tail = {Vec2{-0.34f, 0.2f}, {-0.5f, 0.46f}, {-0.12f, 0.3f}};
    p.fillRoundedRect({-0.47f, -0.45f, 0.94f, 0.82f}, 0.22f, palette::shadow);
    // The tail goes under the body, which hides its wide end and leaves just the tip sticking out
    // at the lower left.
    p.fillPolygon(tail, palette::white);
    p.fillRoundedRect({-0.48f, -0.48f, 0.96f, 0.82f}, 0.22f, palette::white);
    p.strokeRoundedRect({-0.48f, -0.48f, 0.96f, 0.82f}, 0.22f, 0.02f, palette::stone);
    p.pop();
}

void ChatArt::drawChatButton(Painter& p, const ArtStyle& style) {
    p.push();
    p.tint(style.tint);
    p.fillCircle({0, 0}, 0.46f, palette::chocolate);
    // The inner push limits the scaling to the bubble; the dots after the pop are placed in the
    // button's own units.
    p.push();
    p.scale(0.62f);
    drawBubble(p, style);
    p.pop();
    for (float x : {-0.13f, 0.0f, 0.13f}) p.fillCircle({x, -0.05f}, 0.045f, palette::chocolate);
    p.pop();
}

// A friendly ant's head on a coloured disc.
void ChatArt::drawPartner(Painter& p, int picture, const ArtStyle& style) {
    p.push();
    p.tint(style.tint);
    // The picture number changes only this disc, wrapping like the emoji number; the ant on it is
    // the same for all.
    p.fillCircle({0, 0}, 0.44f, partnerBacks[static_cast<std::size_t>(picture) % partnerBacks.size()]);
    const Rgba head = Rgba::hex(0x5A3420);
    p.line({-0.1f, -0.16f}, {-0.2f, -0.36f}, 0.03f, head);
    p.line({0.1f, -0.16f}, {0.2f, -0.36f}, 0.03f, head);
    p.fillCircle({-0.2f, -0.36f}, 0.04f, head);
    p.fillCircle({0.2f, -0.36f}, 0.04f, head);
    p.fillEllipse({0, 0.3f}, 0.26f, 0.16f, head.shade(0.2f));
    p.fillEllipse({0, 0.02f}, 0.22f, 0.2f, head);
    for (float x : {-0.08f, 0.08f}) {
        p.fillCircle({x, -0.02f}, 0.05f, palette::white);
        p.fillCircle({x, -0.01f}, 0.025f, palette::ink);
    }
    p.arc({0, 0.06f}, 0.08f, pi * 0.2f, pi * 0.8f, 0.025f, palette::white);
    p.pop();
}

void ChatArt::drawPartnerFrame(Painter& p, int frame, const ArtStyle& style) {
    p.push();
    p.tint(style.tint);
    const Rgba colour = frameColours[static_cast<std::size_t>(frame) % frameColours.size()];
    // The dark ring spans radii 0.425 to 0.495 and the bright one 0.425 to 0.475, so the dark
    // colour remains as an outer edge 0.02 wide.
    p.strokeCircle({0, 0}, 0.46f, 0.07f, colour.shade(-0.3f));
    p.strokeCircle({0, 0}, 0.45f, 0.05f, colour);
    for (int i = 0; i < 8; ++i) p.fillCircle(Vec2::polar(0.45f, static_cast<float>(i) * pi / 4), 0.03f, palette::white);
    p.pop();
}

// A purple gift box with a lightning bolt: ants that walk into it are hurt.
void ChatArt::drawJinxBox(Painter& p, const ArtStyle& style) {
    p.push();
    p.tint(style.tint);
    // Swings between 0.8 and 1, so the glow's radius stays between 0.4 and 0.5 and does not
    // outgrow the unit square.
    const float pulse = 0.9f + 0.1f * std::sin(style.time * 6);
    p.glow({0, 0}, 0.5f * pulse, Rgba::hex(0xB060FF, 0.5f));
    p.fillRoundedRect({-0.32f, -0.28f, 0.64f, 0.6f}, 0.08f, Rgba::hex(0x5B2A86));
    p.fillRoundedRect({-0.3f, -0.26f, 0.6f, 0.56f}, 0.07f, Rgba::hex(0x8A4FD0));
    p.fillRect({-0.05f, -0.26f, 0.1f, 0.56f}, palette::gold);
    const std::array<Vec2, 6> bolt = {Vec2{0.04f, -0.2f}, {-0.12f, 0.04f}, {0.0f, 0.04f},
                                      {-0.05f, 0.24f},    {0.13f, -0.02f}, {0.01f, -0.02f}};
    p.fillPolygon(bolt, Rgba::hex(0xFFF06A));
    p.pop();
}

}  // namespace tw::art
