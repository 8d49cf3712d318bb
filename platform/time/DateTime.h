#pragma once
// A point in time (milliseconds since 1970-01-01 UTC) seen at a UTC offset,
// with calendar fields and custom formatting.

#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

class DateTime {
public:
    DateTime() = default;
    static DateTime fromUnixMillis(std::int64_t millis, int offsetMinutes = 0);
    // The calendar time given, at `offsetMinutes` from UTC.
    static DateTime fromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0, int offsetMinutes = 0);

    int year() const { return year_; }
    int month() const { return month_; }
    int day() const { return day_; }
    int hour() const { return hour_; }
    int minute() const { return minute_; }
    int second() const { return second_; }
    int millisecond() const { return millisecond_; }
    int offsetMinutes() const { return offsetMinutes_; }
    std::int64_t unixMillis() const { return millis_; }

    // Custom format: yyyy yy MM M dd d HH H mm m ss s fff; text in single
    // quotes and any other character are copied. "dd/MM/yyyy HH:mm:ss".
    std::string format(std::string_view pattern) const;

    double secondsSince(const DateTime& earlier) const {
        return static_cast<double>(millis_ - earlier.millis_) / 1000.0;
    }
    DateTime addSeconds(double seconds) const;
    bool operator==(const DateTime& o) const { return millis_ == o.millis_; }

private:
    std::int64_t millis_ = 0;
    int offsetMinutes_ = 0;
    int year_ = 1970, month_ = 1, day_ = 1, hour_ = 0, minute_ = 0, second_ = 0, millisecond_ = 0;
};

}  // namespace tw
