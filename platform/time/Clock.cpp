/*
 * Holds no time itself: each call looks up the current engine and passes on to its wall clock, so
 * freezing or advancing acts on that engine's clock.
 */
#include "platform/time/Clock.h"

#include "platform/time/ClockSource.h"
#include "platform/engine/Engine.h"

namespace tw {

DateTime Clock::utcNow() { return Engine::current().wallClock().utcNow(); }
DateTime Clock::localNow() { return Engine::current().wallClock().localNow(); }
void Clock::setFixed(const DateTime& utc, int localOffsetMinutes) {
    Engine::current().wallClock().setFixed(utc, localOffsetMinutes);
}
void Clock::advance(double seconds) { Engine::current().wallClock().advance(seconds); }
void Clock::useSystem() { Engine::current().wallClock().useSystem(); }

}  // namespace tw
