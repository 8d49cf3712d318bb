/*
 * Stores a flash as a start time, a length and a packed colour, and derives its strength from the
 * unscaled clock on each call, so no per-frame update is needed. Calling start() again replaces
 * the running flash.
 */
#include "platform/render/Flash.h"

#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {
// A channel in [0, 1] (anything else clamped, NaN as 0) as 8 bits at `shift`.
std::uint32_t channel(float value, int shift) {
    const float clamped = value > 0 ? std::min(value, 1.0f) : 0.0f;
    // Rounds to nearest: 0.5 gives 127.5, stored as 128.
    return static_cast<std::uint32_t>(std::lround(clamped * 255.0f)) << shift;
}
std::uint32_t packed(const Color& c) { return channel(c.r, 0) | channel(c.g, 8) | channel(c.b, 16) | channel(c.a, 24); }
}  // namespace

void Flash::start(const Color& colour, float seconds) {
    startedAt_ = Time::unscaledTime();
    seconds_ = seconds;
    colour_ = packed(colour);
}

Color Flash::colour() const {
    const std::uint32_t c = colour_;
    const auto unpacked = [c](int shift) { return static_cast<float>((c >> shift) & 0xffu) / 255.0f; };
    return {unpacked(0), unpacked(8), unpacked(16), unpacked(24)};
}

float Flash::strength() const {
    if (seconds_.get() <= 0) return 0;
    // Linear fade: 0.1 seconds into a 0.4 second flash leaves 0.75.
    const double left = 1 - (Time::unscaledTime() - startedAt_.get()) / seconds_.get();
    return left > 0 ? static_cast<float>(left) : 0.0f;
}

}  // namespace tw
