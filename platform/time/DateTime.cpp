/*
 * Converts between a count of milliseconds since 1970 and calendar fields, and prints those fields
 * by pattern. fromUnixMillis is where the fields get filled in: fromCivil and addSeconds work out
 * a new instant and pass it there, so the fields always match the stored instant and offset. The
 * day arithmetic splits dates into 400-year eras of 146097 days.
 */
#include "platform/time/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tw {

namespace {

constexpr std::int64_t msPerDay = 86'400'000;

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first: -1 gives era -1 and
    // year 399 within it, not era 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Day of the March-based year: 1 March gives 0 and 1 April gives 31.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The constant moves day 0 to 1970-01-01: that date has era 4 and doe 135080, and 584388 +
    // 135080 - 719468 is 0.
    return era * 146097 + doe - 719468;
}

// The inverse of daysFromCivil, with the same eras and March-based years; day 0 comes back as
// 1970-01-01.
void civilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // The leap days are taken out before dividing by 365; otherwise the last days of an era would
    // spill into a year too many.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

std::string padded(int value, int width) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
    return buffer;
}

}  // namespace

DateTime DateTime::fromUnixMillis(std::int64_t millis, int offsetMinutes) {
    DateTime t;
    t.millis_ = millis;
    t.offsetMinutes_ = offsetMinutes;
    const std::int64_t local = millis + std::int64_t{offsetMinutes} * 60'000;
    const std::int64_t days = floorDiv(local, msPerDay);
    std::int64_t rest = local - days * msPerDay;
    civilFromDays(days, t.year_, t.month_, t.day_);
    t.hour_ = static_cast<int>(rest / 3'600'000);
    rest %= 3'600'000;
    t.minute_ = static_cast<int>(rest / 60'000);
    rest %= 60'000;
    t.second_ = static_cast<int>(rest / 1000);
    t.millisecond_ = static_cast<int>(rest % 1000);
    return t;
}

DateTime DateTime::fromCivil(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             int offsetMinutes) {
    const std::int64_t local = daysFromCivil(year, month, day) * msPerDay + std::int64_t{hour} * 3'600'000 +
                               std::int64_t{minute} * 60'000 + std::int64_t{second} * 1000 + millisecond;
    // Noon at an offset of 120 minutes is stored as 10:00 UTC.
    return fromUnixMillis(local - std::int64_t{offsetMinutes} * 60'000, offsetMinutes);
}

DateTime DateTime::addSeconds(double seconds) const {
    return fromUnixMillis(millis_ + static_cast<std::int64_t>(std::llround(seconds * 1000.0)), offsetMinutes_);
}

std::string DateTime::format(std::string_view pattern) const {
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        const int n = static_cast<int>(run);
        switch (c) {
            case 'y': out += n <= 2 ? padded(year_ % 100, n) : padded(year_, n); break;
            case 'M': out += padded(month_, std::min(n, 2)); break;
            case 'd': out += padded(day_, std::min(n, 2)); break;
            case 'H': out += padded(hour_, std::min(n, 2)); break;
            case 'm': out += padded(minute_, std::min(n, 2)); break;
            case 's': out += padded(second_, std::min(n, 2)); break;
            // Keeps the leading digits of the three-digit value, without rounding: 45 ms is "045",
            // so ff prints "04".
            case 'f': out += padded(millisecond_, 3).substr(0, std::min<std::size_t>(run, 3)); break;
            case '\'': {
                const auto close = pattern.find('\'', i + 1);
                // An unclosed quote copies the rest of the pattern.
                const auto end = close == std::string_view::npos ? pattern.size() : close;
                out += pattern.substr(i + 1, end - i - 1);
                i = end == pattern.size() ? end : end + 1;
                // i already stands past the quoted text, so the step by run below must be skipped.
                continue;
            }
            default: out.append(run, c); break;
        }
        i += run;
    }
    return out;
}

}  // namespace tw
