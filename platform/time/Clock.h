#pragma once
// The wall clock of the current engine: UTC and local date and time. Tests
// freeze it with setFixed and move it with advance.

#include "platform/time/DateTime.h"

namespace tw {

class Clock {
public:
    static DateTime utcNow();
    static DateTime localNow();
    static void setFixed(const DateTime& utc, int localOffsetMinutes = 0);
    static void advance(double seconds);
    static void useSystem();
};

}  // namespace tw
