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
