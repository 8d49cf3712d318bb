/*
 * Draws four feedback pieces around the origin from the style alone, keeping nothing between
 * calls. Each first clamps the progress to 0..1; the health bar reads it as a share, the others as
 * elapsed time. Motion goes through easeOut while widths and opacities follow time directly.
 */
#include "art/FeedbackArt.h"

#include "art/IconArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tw::art {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Starts fast and settles: 0.5 gives 0.75, and 1 gives exactly 1.
float easeOut(float t) { return 1 - (1 - t) * (1 - t); }

float progressOf(const ArtStyle& style) { return std::clamp(style.progress, 0.0f, 1.0f); }

// Green at full health, yellow at half, red when nearly gone.
Rgba healthColour(float share) {
    const Rgba red = Rgba::hex(0xE8483C), yellow = Rgba::hex(0xF2C230), green = Rgba::hex(0x5CC85A);
    // Each half is stretched to a full blend: 0.25 lies midway from red to yellow, 0.75 midway
    // from yellow to green.
    return share < 0.5f ? sdl::mix(red, yellow, share * 2) : sdl::mix(yellow, green, share * 2 - 1);
}

}  // namespace

void FeedbackArt::drawHealthBar(Painter& p, const ArtStyle& style) {
    const float share = progressOf(style);
    const Rect back{-0.5f, -0.08f, 1, 0.16f};
    p.push();
    p.tint(style.tint);
    p.fillRoundedRect(back, 0.06f, palette::ink.withAlpha(0.75f));
    // Only the width follows the share, so the bar empties towards its left end.
    p.fillRoundedRect({back.x + 0.03f, back.y + 0.03f, (back.w - 0.06f) * share, back.h - 0.06f}, 0.04f,
                      healthColour(share));
    p.pop();
}

void FeedbackArt::drawKillBurst(Painter& p, const ArtStyle& style) {
    const float t = progressOf(style), grow = easeOut(t);
    p.push();
    p.tint(style.tint);
    if (t < 0.3f) p.glow({0, 0}, 0.45f, Rgba::hex(0xFFE08A, 1 - t / 0.3f));
    p.strokeCircle({0, 0}, 0.08f + 0.34f * grow, 0.05f * (1 - t) + 0.004f, Rgba::hex(0xFF9A3A, 0.9f * (1 - t)));
    for (int i = 0; i < 10; ++i) {
        // Angles and distances vary by index, not at random, so a speck keeps its direction from
        // frame to frame.
        const float a = static_cast<float>(i) * 2 * pi / 10 + 0.2f * static_cast<float>(i % 3);
        const Vec2 at = Vec2::polar((0.18f + 0.05f * static_cast<float>(i % 4)) * grow + 0.05f, a);
        const float r = 0.05f * (1 - t) + 0.01f;
        p.fillCircle(at, r * 1.35f, palette::ink.withAlpha(0.7f * (1 - t)));
        p.fillCircle(at, r, Rgba::hex(i % 2 ? 0xFFD040 : 0xFF7A3A, 1 - t));
    }
    p.pop();
}

void FeedbackArt::drawCoinPop(Painter& p, const ArtStyle& style) {
    const float t = progressOf(style);
    // Opaque until 0.6, then linear to nothing: 0.8 gives 0.5.
    const float fade = t < 0.6f ? 1 : 1 - (t - 0.6f) / 0.4f;
    const Rgba tint = style.tint.fade(fade);
    p.push();
    p.translate({0, -0.5f * easeOut(t)});
    p.push();
    p.translate({-0.22f, 0});
    p.scale(0.36f);
    IconArt::drawCoin(p, {.tint = tint});
    p.pop();
    p.text(style.label, {-0.02f, 0},
           {.size = 0.38f, .colour = Rgba::hex(0xFFE45A) * tint, .face = sdl::FontFace::Bold,
            .vAlign = sdl::VAlign::Middle, .shadow = palette::ink.withAlpha(0.7f * fade)});
    p.pop();
}

void FeedbackArt::drawTapRipple(Painter& p, const ArtStyle& style) {
    const float t = progressOf(style);
    p.push();
    p.tint(style.tint);
    for (float lag : {0.0f, 0.25f}) {
        // The second ring starts at 0.25 but is stretched to finish with the first: at 0.625 it is
        // halfway.
        const float k = std::clamp((t - lag) / (1 - lag), 0.0f, 1.0f);
        if (k <= 0) continue;
        p.strokeCircle({0, 0}, 0.1f + 0.38f * easeOut(k), 0.05f * (1 - k) + 0.005f, palette::white.withAlpha(1 - k));
    }
    p.pop();
}

}  // namespace tw::art
