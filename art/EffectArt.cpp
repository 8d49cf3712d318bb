/*
 * Draws projectiles, bursts, smoke, beams and range rings without keeping any state: each frame is
 * computed afresh from the style or the arguments. Bursts and puffs run once over the progress,
 * while smoke and beams loop over the time. Most pieces fill a unit square around the origin, but
 * drawBeam and drawRange work in the caller's units. Colours fade to nothing where a movement ends
 * or wraps, which hides the jump.
 */
#include "art/EffectArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>


namespace tw::art {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Drawn as if flying towards positive x, with the trail behind on the left. Both trail strokes end
// at the centre, where the ball painted over them hides their front ends.
void ball(Painter& p, float radius, const Rgba& colour, const Rgba& trail) {
    // The trail ends at the edge of the unit square.
    p.line({-0.48f + radius * 0.7f, 0}, {0, 0}, radius * 1.4f, trail.fade(0.35f));
    p.line({-radius * 0.9f, 0}, {0, 0}, radius * 1.8f, trail.fade(0.5f));
    p.fillCircle({0, 0}, radius * 1.12f, palette::ink);
    p.fillRadial({0, 0}, radius, radius, {-radius * 0.35f, -radius * 0.4f}, colour.shade(0.55f), colour);
    p.fillCircle({-radius * 0.35f, -radius * 0.4f}, radius * 0.22f, palette::white.withAlpha(0.8f));
}

// Starts fast and settles: 0.5 gives 0.75. It expects 0 to 1, since beyond 1 the value falls
// again.
float easeOut(float t) { return 1 - (1 - t) * (1 - t); }

}  // namespace

void EffectArt::drawBullet(Painter& p, const ArtStyle& style) {
    p.push();
    p.tint(style.tint);
    ball(p, 0.2f, Rgba::hex(0xF25C8A), palette::white);
    p.pop();
}

void EffectArt::drawHeavyBullet(Painter& p, const ArtStyle& style) {
    p.push();
    p.tint(style.tint);
    ball(p, 0.3f, Rgba::hex(0x4A4F57), Rgba::hex(0xC8C0B0));
    p.pop();
}

void EffectArt::drawBurst(Painter& p, const ArtStyle& style) {
    // Without the clamp, a progress above 1 would give negative opacities and stroke widths and
    // make the burst shrink again.
    float t = std::clamp(style.progress, 0.0f, 1.0f);
    float grow = easeOut(t);
    p.push();
    p.tint(style.tint);
    if (t < 0.35f) p.glow({0, 0}, 0.5f, Rgba::hex(0xFFE08A, 1 - t / 0.35f));
    p.fillCircle({0, 0}, 0.12f + 0.2f * grow, Rgba::hex(0xFF8A2A, 0.8f * (1 - t)));
    p.fillCircle({0, 0}, 0.06f + 0.12f * grow, Rgba::hex(0xFFE45A, 0.9f * (1 - t)));
    // At t = 0.5 grow is 0.75, so the ring has radius 0.37 and half its opacity. The added 0.005
    // keeps the stroke from reaching zero width.
    p.strokeCircle({0, 0}, 0.1f + 0.36f * grow, 0.05f * (1 - t) + 0.005f, Rgba::hex(0xFFF2C0, 1 - t));
    for (int i = 0; i < 8; ++i) {
        float a = static_cast<float>(i) * pi / 4 + 0.3f;
        Vec2 d = Vec2::polar(1, a);
        p.line(d * (0.12f + 0.3f * grow), d * (0.2f + 0.3f * grow), 0.035f * (1 - t) + 0.005f, Rgba::hex(0xFFD040, 1 - t));
    }
    for (int i = 0; i < 5; ++i) {
        float a = static_cast<float>(i) * 2 * pi / 5;
        Vec2 c = Vec2::polar(0.18f * grow, a) + Vec2{0, -0.1f * t};
        // The smoke fades in over the first fifth, so it does not dull the flash, and then fades
        // out with the rest.
        p.fillCircle(c, 0.06f + 0.08f * grow, Rgba::hex(0x5A5450, 0.45f * (1 - t) * std::min(1.0f, t * 5)));
    }
    p.pop();
}

void EffectArt::drawPuff(Painter& p, const ArtStyle& style) {
    float t = std::clamp(style.progress, 0.0f, 1.0f);
    float grow = easeOut(t);
    p.push();
    p.tint(style.tint);
    for (int i = 0; i < 7; ++i) {
        float a = static_cast<float>(i) * 2 * pi / 7;
        Vec2 c = Vec2::polar(0.12f + 0.25f * grow, a);
        p.fillCircle(c, 0.08f + 0.06f * grow, Rgba::hex(0xE8DCC8, 0.85f * (1 - t)));
    }
    for (int i = 0; i < 4; ++i) {  // a few twinkles
        float a = static_cast<float>(i) * pi / 2 + 0.6f;
        Vec2 c = Vec2::polar(0.3f * grow + 0.05f, a) + Vec2{0, -0.15f * grow};
        float r = 0.05f * (1 - t);
        p.line(c - Vec2{r, 0}, c + Vec2{r, 0}, 0.02f, palette::white.withAlpha(1 - t));
        p.line(c - Vec2{0, r}, c + Vec2{0, r}, 0.02f, palette::white.withAlpha(1 - t));
    }
    p.pop();
}

void EffectArt::drawSmoke(Painter& p, const ArtStyle& style) {
    p.push();
    p.tint(style.tint);
    for (int i = 0; i < 4; ++i) {
        // Four puffs share one cycle of 1.25 time units, a quarter apart. A puff is fully
        // transparent as t nears 1, so its jump back to the bottom is not seen.
        float t = std::fmod(style.time * 0.8f + static_cast<float>(i) * 0.25f, 1.0f);
        Vec2 c{0.08f * std::sin(static_cast<float>(i) * 2.3f + style.time), 0.2f - 0.5f * t};
        p.fillCircle(c, 0.08f + 0.14f * t, Rgba::hex(0x6A625C, 0.45f * (1 - t)));
    }
    p.pop();
}

void EffectArt::drawGlow(Painter& p, const ArtStyle& style) {
    // Here the tint is the light's own colour, so it is passed on directly and not set on the
    // painter.
    p.glow({0, 0}, 0.5f, style.tint);
}

void EffectArt::drawRangePiece(Painter& p, const ArtStyle& style) {
    drawRange(p, {0, 0}, 0.5f, style.tint);
}

void EffectArt::drawBeam(Painter& p, Vec2 from, Vec2 to, float width, const Rgba& colour, BeamLook look, float time) {
    Vec2 d = to - from;
    float length = d.length();
    // A beam without length has no direction, and the division below would be by zero. Leaving
    // before the push keeps push and pop paired.
    if (length <= 0) return;
    Vec2 along = d * (1 / length);
    Vec2 across = along.perpendicular();
    p.push();
    switch (look) {
        case BeamLook::Ray: {
            float flicker = 0.85f + 0.15f * std::sin(time * 40);
            p.setBlend(Blend::Additive);
            p.line(from, to, width * 3.2f, colour.fade(0.25f * flicker));
            p.line(from, to, width * 1.6f, colour.fade(0.55f * flicker));
            p.line(from, to, width * 0.6f, palette::white.withAlpha(0.9f));
            // Additive blending is for the three strokes, which brighten what lies beneath; the
            // glow at the target is drawn in normal mode.
            p.setBlend(Blend::Normal);
            p.glow(to, width * 3, colour.fade(0.9f));
            break;
        }
        case BeamLook::Wind:
        case BeamLook::Mist: {
            // A cone widening towards the target, with streaks or blobs drifting along it.
            float spread = width * 2.5f;
            const Vec2 cone[] = {from + across * (width * 0.5f), to + across * spread, to - across * spread,
                                 from - across * (width * 0.5f)};
            p.fillPolygon(cone, colour.fade(0.3f));
            p.line(from, to, width * 0.5f, colour.fade(0.35f));
            for (int i = 0; i < 6; ++i) {
                float t = std::fmod(time * 1.6f + static_cast<float>(i) / 6, 1.0f);
                float side = std::sin(static_cast<float>(i) * 2.4f + time * 3) * 0.6f;
                // The bracket is the cone's half width at t, from 0.5 to 2.5 widths. Halfway it is
                // 1.5, and as side stays within 0.6, a centre drifts at most 0.9 widths off the
                // axis.
                Vec2 c = lerp(from, to, t) + across * (side * (width * 0.5f + (spread - width * 0.5f) * t));
                // Zero at both ends of the beam, so streaks and blobs appear and vanish softly
                // when t wraps.
                float fade = std::sin(t * pi);
                if (look == BeamLook::Wind) {
                    p.line(c - along * (width * 1.2f), c + along * (width * 1.2f), width * 0.25f,
                           palette::white.withAlpha(0.85f * fade));
                } else {
                    p.fillCircle(c, width * (0.4f + 0.6f * t), colour.fade(0.5f * fade));
                }
            }
            break;
        }
    }
    p.pop();
}

void EffectArt::drawRange(Painter& p, Vec2 centre, float radius, const Rgba& colour) {
    p.fillCircle(centre, radius, colour.fade(0.18f));
    // The ring is 3.5% of the radius but at least 0.02. For radius 0.5 that is 0.02, and the
    // stroke is centred at 0.49 so that its outer edge falls exactly on the range.
    float ring = std::max(radius * 0.035f, 0.02f);
    p.strokeCircle(centre, radius - ring / 2, ring, colour.fade(0.75f));
}

}  // namespace tw::art
