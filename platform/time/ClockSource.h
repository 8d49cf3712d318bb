#pragma once
// Where the current time comes from: the system clock, or a fixed time that
// tests set and advance.

#include "platform/time/DateTime.h"

#include <cstdint>
#include <optional>

namespace tw {

class ClockSource {
public:
    DateTime utcNow() const;
    DateTime localNow() const;

    // Freezes the clock at `utc`; local time is then `localOffsetMinutes`
    // ahead of UTC.
    void setFixed(const DateTime& utc, int localOffsetMinutes);
    void advance(double seconds);
    void useSystem() { fixed_.reset(); }

private:
    std::optional<std::int64_t> fixed_;
    int fixedOffset_ = 0;
};

}  // namespace tw
