/*
 * Plain colour values: operations return new ones, and the constructors keep channels as given,
 * without clamping to 0..1.
 */
#pragma once
// An RGBA colour with float channels in 0..1.

#include <algorithm>

namespace tw {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }

    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        // Clamped, so t = 1.5 from black to red gives red itself, not r = 1.5.
        t = std::clamp(t, 0.0f, 1.0f);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Tints channel by channel: white changes nothing, and two alphas of 0.5 give 0.25.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Exact float comparison; computed colours may differ by rounding.
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace tw
