/*
 * A PCG generator with 64 bits of state and 32-bit output, fronted by two queues of scripted
 * values. Each range call serves its own queue first, clamping the value into the range, and draws
 * from next only once that queue is empty; scripted draws leave the generator's state untouched.
 */
#include "platform/time/RandomSource.h"

#include "platform/system/Log.h"

#include <algorithm>

namespace tw {

void RandomSource::reseed(std::uint64_t seed) {
    state_ = 0;
    // The increment must be odd for the state to run through all 2^64 values before repeating.
    increment_ = (seed << 1u) | 1u;
    next();
    state_ += seed;
    next();
}

std::uint32_t RandomSource::next() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    const auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask matters when rot is 0: a shift by 32 would be undefined.
    return (shifted >> rot) | (shifted << ((32u - rot) & 31u));
}

int RandomSource::range(int a, int b) {
    // An empty range uses up neither a scripted value nor a draw.
    if (b <= a) return a;
    if (!scriptedInts_.empty()) {
        const int v = scriptedInts_.front();
        scriptedInts_.pop_front();
        if (v < a || v >= b) Log::warning("scripted random integer " + std::to_string(v) + " is outside the range drawn from");
        return std::clamp(v, a, b - 1);
    }
    // Widened first, since b - a can overflow int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    // For a span of 10 the limit is 4294967290, so the top 6 draws are thrown away and drawn
    // again.
    std::uint64_t r;
    do r = next();
    while (r >= limit);
    return static_cast<int>(a + static_cast<std::int64_t>(r % span));
}

float RandomSource::range(float a, float b) {
    const float lo = std::min(a, b), hi = std::max(a, b);
    if (!scriptedFloats_.empty()) {
        const float v = scriptedFloats_.front();
        scriptedFloats_.pop_front();
        if (v < lo || v > hi) Log::warning("scripted random float " + std::to_string(v) + " is outside the range drawn from");
        return std::clamp(v, lo, hi);
    }
    // 24 bits fit a float exactly, and dividing by 2^24 - 1 lets the result reach 1.
    const float unit = static_cast<float>(next() >> 8) / static_cast<float>((1u << 24) - 1);
    return std::clamp(a + (b - a) * unit, lo, hi);
}

void RandomSource::scriptInts(const std::vector<int>& values) {
    // Values are added behind those still waiting, so repeated calls extend the script.
    scriptedInts_.insert(scriptedInts_.end(), values.begin(), values.end());
}

void RandomSource::scriptFloats(const std::vector<float>& values) {
    scriptedFloats_.insert(scriptedFloats_.end(), values.begin(), values.end());
}

void RandomSource::clearScript() {
    scriptedInts_.clear();
    scriptedFloats_.clear();
}

}  // namespace tw
