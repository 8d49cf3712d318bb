#pragma once
// Small scalar helpers used by behaviours.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tw::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;

constexpr float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
constexpr float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// The largest float whose square root is at most `s`, so that for any x >= 0
// `x <= SqrtBound(s)` holds exactly when `std::sqrt(x) <= s` does: a distance
// test on the squared distance decides as the test on the distance itself
// (for every s, NaN and infinities included), without the square root.
inline float SqrtBound(float s) {
    if (!(s >= 0) || std::isinf(s)) return s < 0 ? -1.0f : s;  // NaN and +inf as they are
    constexpr float inf = std::numeric_limits<float>::infinity();
    float t = s * s;  // within an ulp or two of the bound (or 0, or inf on overflow)
    while (t > 0 && std::sqrt(t) > s) t = std::nextafter(t, 0.0f);
    while (std::sqrt(std::nextafter(t, inf)) <= s) t = std::nextafter(t, inf);
    return t;
}
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}

// Whole-number amounts (coins, cakes, credits) stay within int: a sum or a
// product past a bound stops at the bound instead of wrapping around.
constexpr int ClampToInt(double v) {
    if (!(v == v)) return 0;  // NaN
    if (v >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
constexpr int AddClamped(int value, std::int64_t amount) {
    const std::int64_t sum = std::int64_t(value) + std::clamp<std::int64_t>(amount, INT32_MIN, INT32_MAX);
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace tw::Mathf
