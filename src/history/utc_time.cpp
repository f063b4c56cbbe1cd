// Unix seconds to a civil date: days to year, month and day by the proleptic Gregorian
// calendar (the well-known era arithmetic), no library time zone involved.
#include "history/utc_time.h"

#include <cstdio>

namespace ww::history {

// Converts between Unix seconds and calendar fields in UTC, by integer arithmetic alone. Both
// directions count years from 1 March, which puts the leap day at a year's end, and group them in
// eras of 400 years. unixOf relies on utcOf to prove that a date exists, and utcMinutes formats
// what utcOf gives.
UtcTime utcOf(std::int64_t unixSeconds) {
    std::int64_t days = unixSeconds / 86400;
    std::int64_t rest = unixSeconds % 86400;
    // Division rounds toward zero, so times before 1970 need a borrowed day: -1 becomes day -1,
    // second 86399, or 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Moves day 0 from 1970-01-01 to 0000-03-01.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March as 0. Day 306 gives month 10, which is January, and day 1.
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    UtcTime t;
    t.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(yearOfEra + era * 400 + (t.month <= 2 ? 1 : 0));
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest % 3600 / 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

std::optional<std::int64_t> unixOf(const UtcTime& t) {
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.hour < 0 || t.hour > 23 || t.minute < 0 ||
        t.minute > 59 || t.second < 0 || t.second > 59) {
        return std::nullopt;
    }
    // January and February belong to the year that began the March before.
    const std::int64_t y = t.year - (t.month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t mp = t.month > 2 ? t.month - 3 : t.month + 9;
    const std::int64_t dayOfYear = (153 * mp + 2) / 5 + t.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const std::int64_t days = era * 146097 + dayOfEra - 719468;
    const std::int64_t seconds = days * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
    // A day past the month's end lands in the next month: not a date.
    const UtcTime back = utcOf(seconds);
    // 31 April comes back as 1 May and is refused; so is 29 February outside leap years.
    if (back.day != t.day || back.month != t.month) {
        return std::nullopt;
    }
    return seconds;
}

std::string utcMinutes(std::int64_t unixSeconds) {
    const UtcTime t = utcOf(unixSeconds);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute);
    return buf;
}

}  // namespace ww::history
