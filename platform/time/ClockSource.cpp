/*
 * Builds UTC and local times from either the fixed instant, when one is set, or the system clock.
 * Only the fixed instant carries its own offset; otherwise the offset comes from the system's time
 * zone.
 */
#include "platform/time/ClockSource.h"

#include <chrono>
#include <ctime>

namespace tw {

namespace {

std::int64_t systemMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int systemOffsetMinutes(std::int64_t millis) {
    const std::time_t seconds = static_cast<std::time_t>(millis / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace

DateTime ClockSource::utcNow() const { return DateTime::fromUnixMillis(fixed_ ? *fixed_ : systemMillis(), 0); }

DateTime ClockSource::localNow() const {
    if (fixed_) return DateTime::fromUnixMillis(*fixed_, fixedOffset_);
    // One reading serves both the time and its offset, so the two agree even across a daylight
    // saving change.
    const std::int64_t now = systemMillis();
    return DateTime::fromUnixMillis(now, systemOffsetMinutes(now));
}

void ClockSource::setFixed(const DateTime& utc, int localOffsetMinutes) {
    fixed_ = utc.unixMillis();
    fixedOffset_ = localOffsetMinutes;
}

void ClockSource::advance(double seconds) {
    // Does nothing while the system clock is in use. Fractions of a millisecond are cut off:
    // 0.0015 s adds 1 ms.
    if (fixed_) *fixed_ += static_cast<std::int64_t>(seconds * 1000.0);
}

}  // namespace tw
