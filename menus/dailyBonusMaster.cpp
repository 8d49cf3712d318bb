/*
 * Writes the current UTC date into the player state as three integers, using one routine for both
 * today and the claim stamp. Awake also logs some clock readings, which change no state.
 */
#include "menus/dailyBonusMaster.h"

#include "core/player_stats.h"
#include "platform/system/Log.h"
#include "platform/time/Clock.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace tw {
namespace {

using ps = player_stats;

// A span of time as days.hours:minutes:seconds ("-" before a negative one).
std::string span(double seconds) {
    // The sign is split off so that the divisions work on a magnitude; otherwise the remainders of
    // a negative span would each carry a minus.
    const char* sign = seconds < 0 ? "-" : "";
    // Rounding comes before the split, so 59.6 seconds becomes 0.00:01:00 and not a field of 60. A
    // span of 93784 seconds gives 1.02:03:04.
    const long long whole = std::llround(std::fabs(seconds));
    char text[64];
    std::snprintf(text, sizeof text, "%s%lld.%02lld:%02lld:%02lld", sign, whole / 86400, whole / 3600 % 24,
                  whole / 60 % 60, whole % 60);
    return text;
}

}  // namespace

void dailyBonusMaster::Awake() {
    updateNow();
    logClock();
}

void dailyBonusMaster::OnEnable() { updateNow(); }

void dailyBonusMaster::updateNow() { record(ps::nowDay, ps::nowMonth, ps::nowYear); }

void dailyBonusMaster::updateStamp() { record(ps::claimDay, ps::claimMonth, ps::claimYear); }

void dailyBonusMaster::record(int& day, int& month, int& year) {
    // The clock is read once for all three parts, so a date change between readings cannot mix two
    // days.
    const DateTime now = Clock::utcNow();
    day = std::stoi(now.format("dd"));
    month = std::stoi(now.format("MM"));
    year = std::stoi(now.format("yyyy"));
}

void dailyBonusMaster::logClock() {
    const DateTime now = Clock::utcNow();
    const DateTime unset;
    const DateTime local = Clock::localNow();
    // Uses the offset of the local time, so both ends of the subtraction lie in the same zone; at
    // 22:59:59 the log shows 0.01:00:00.
    const DateTime endOfDay = DateTime::fromCivil(local.year(), local.month(), local.day(), 23, 59, 59, 0,
                                                  local.offsetMinutes());
    Log::info("------------");
    Log::info(now.format("dd/MM/yyyy HH:mm:ss"));
    Log::info("tt - test= " + span(now.secondsSince(unset)));
    Log::info(span(endOfDay.secondsSince(local)));
    Log::info("------------");
}

}  // namespace tw
