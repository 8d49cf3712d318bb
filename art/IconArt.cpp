/*
 * Paints five symbols around the origin of a roughly unit-sized square in which y grows downwards.
 * The functions share no state: each lays its shapes from back to front and takes only the tint
 * from the style. Each wraps its work in push and pop, so the tint does not carry over into
 * whatever is drawn next. Coin, heart and star get their dark border from a larger copy laid
 * underneath.
 */
#include "art/IconArt.h"

#include <cmath>
#include <numbers>
#include <vector>


namespace tw::art {
namespace {
constexpr float pi = std::numbers::pi_v<float>;
}

void IconArt::drawCoin(Painter& p, const ArtStyle& style) {
    p.push();
    p.tint(style.tint);
    p.fillCircle({0.02f, 0.04f}, 0.44f, palette::shadow);
    p.fillCircle({0, 0}, 0.44f, palette::goldDark.shade(-0.3f));
    p.fillRadial({0, 0}, 0.41f, 0.41f, {-0.14f, -0.16f}, Rgba::hex(0xFFF0A0), palette::gold);
    p.strokeCircle({0, 0}, 0.31f, 0.035f, palette::goldDark);
    // An ant stamped on the face.
    Rgba stamp = palette::goldDark;
    p.fillEllipse({-0.12f, 0}, 0.1f, 0.075f, stamp);
    p.fillEllipse({0.03f, 0}, 0.055f, 0.04f, stamp);
    p.fillCircle({0.13f, 0}, 0.05f, stamp);
    for (float x : {-0.01f, 0.03f, 0.07f}) {
        // The feet sit 0.05 behind the hips because the head is at +x, so the ant walks to the
        // right.
        p.line({x, 0}, {x - 0.05f, -0.13f}, 0.022f, stamp);
        p.line({x, 0}, {x - 0.05f, 0.13f}, 0.022f, stamp);
    }
    p.line({0.15f, -0.03f}, {0.22f, -0.1f}, 0.018f, stamp);
    p.line({0.15f, 0.03f}, {0.22f, 0.1f}, 0.018f, stamp);
    p.arc({0, 0}, 0.36f, pi * 1.05f, pi * 1.4f, 0.03f, palette::white.withAlpha(0.7f));
    p.pop();
}

void IconArt::drawHeart(Painter& p, const ArtStyle& style) {
    std::vector<Vec2> heart;
    for (int i = 0; i < 64; ++i) {  // the classic parametric heart
        float t = 2 * pi * static_cast<float>(i) / 64;
        float x = 16 * std::pow(std::sin(t), 3.0f);
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The curve spans 16 either way in x, so dividing by 36 gives a half-width of about 0.44.
        // It is defined with y upwards, hence the minus sign.
        heart.push_back({x / 36, -y / 36 + 0.04f});
    }
    p.push();
    p.tint(style.tint);
    p.push();
    p.scale(1.1f);
    p.fillPolygon(heart, Rgba::hex(0x7A0E1C));
    p.pop();
    p.fillPolygon(heart, palette::cherry);
    p.fillEllipse({-0.17f, -0.12f}, 0.08f, 0.05f, palette::white.withAlpha(0.6f));
    p.pop();
}

void IconArt::drawStar(Painter& p, const ArtStyle& style) {
    auto star = [](float r) {
        std::vector<Vec2> pts;
        for (int i = 0; i < 10; ++i) {
            float radius = i % 2 == 0 ? r : r * 0.45f;
            // Starting at -pi/2 puts a long tip at the top. The 0.03 shift balances the star: with
            // r = 0.47 its tips run from -0.44 to about 0.41 in y.
            pts.push_back(Vec2::polar(radius, -pi / 2 + static_cast<float>(i) * pi / 5) + Vec2{0, 0.03f});
        }
        return pts;
    };
    p.push();
    p.tint(style.tint);
    p.fillPolygon(star(0.47f), palette::goldDark.shade(-0.3f));
    p.fillPolygon(star(0.4f), palette::gold);
    p.fillEllipse({-0.08f, -0.08f}, 0.07f, 0.05f, palette::white.withAlpha(0.6f));
    p.pop();
}

void IconArt::drawLock(Painter& p, const ArtStyle& style) {
    p.push();
    p.tint(style.tint);
    p.arc({0, -0.08f}, 0.2f, pi, 2 * pi, 0.09f, palette::steel.shade(-0.25f));
    // Painted after the shackle, whose ends stop at y = -0.08, the top edge of this body.
    p.fillRoundedRect({-0.32f, -0.08f, 0.64f, 0.5f}, 0.08f, palette::gold, palette::goldDark);
    p.fillCircle({0, 0.11f}, 0.07f, palette::ink);
    p.line({0, 0.12f}, {0, 0.28f}, 0.06f, palette::ink);
    p.pop();
}

void IconArt::drawTick(Painter& p, const ArtStyle& style) {
    const Vec2 tick[] = {{-0.3f, 0.02f}, {-0.08f, 0.26f}, {0.34f, -0.26f}};
    p.push();
    p.tint(style.tint);
    p.fillCircle({0, 0}, 0.46f, palette::white);
    p.fillCircle({0, 0}, 0.4f, palette::mint);
    p.strokePolyline(tick, 0.11f, palette::white);
    p.pop();
}

}  // namespace tw::art
