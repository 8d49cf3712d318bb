#pragma once
// A colour with straight (not premultiplied) alpha, each channel in [0, 1].

#include <algorithm>
#include <cstdint>

namespace tw::sdl {

struct Rgba {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // From 0xRRGGBB, as colours are usually written down.
    static constexpr Rgba hex(std::uint32_t rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
                alpha};
    }

    constexpr Rgba withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Rgba fade(float k) const { return {r, g, b, a * k}; }
    // Blended towards white (t > 0) or black (t < 0) by |t|, alpha kept.
    constexpr Rgba shade(float t) const {
        float target = t > 0 ? 1.0f : 0.0f;
        float k = t > 0 ? t : -t;
        return {r + (target - r) * k, g + (target - g) * k, b + (target - b) * k, a};
    }
    // Channel-wise product: how a tint modulates a colour.
    constexpr Rgba operator*(const Rgba& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Rgba&) const = default;

    static constexpr std::uint8_t toByte(float v) {
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
};

constexpr Rgba mix(const Rgba& x, const Rgba& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
}

}  // namespace tw::sdl
