// Calendar times as the history and the backup names show them: UTC, so a stamp reads the
// same on every machine and needs no time zone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ww::history {

struct UtcTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

[[nodiscard]] UtcTime utcOf(std::int64_t unixSeconds);
// The other way; nullopt for a date or time that does not exist.
[[nodiscard]] std::optional<std::int64_t> unixOf(const UtcTime& t);
// "2027-01-01 09:05".
[[nodiscard]] std::string utcMinutes(std::int64_t unixSeconds);

}  // namespace ww::history
