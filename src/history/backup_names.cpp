// Making and reading the backup files' names.
#include "history/backup_names.h"

#include <algorithm>
#include <cstdio>

#include "history/utc_time.h"

namespace ww::history {

// A copy of 1 or less gives the plain name, so 0 and 1 give the same one.
std::string backupFileName(std::int64_t unixSeconds, int copy) {
    const UtcTime t = utcOf(unixSeconds);
    char buf[64];
    if (copy <= 1) {
        std::snprintf(buf, sizeof buf, "wishwell-backup-%04d%02d%02d-%02d%02d%02d.json", t.year,
                      t.month, t.day, t.hour, t.minute, t.second);
    } else {
        std::snprintf(buf, sizeof buf, "wishwell-backup-%04d%02d%02d-%02d%02d%02d-%d.json", t.year,
                      t.month, t.day, t.hour, t.minute, t.second, copy);
    }
    return buf;
}

std::optional<BackupName> parseBackupFileName(const std::string& file) {
    UtcTime t;
    int copy = 1;
    int used = 0;
    // The prefix has 16 characters, the date 8, the dash 1 and the time 6, which makes 31. The
    // widths in the format are only upper limits, so the length test catches shorter numbers.
    if (std::sscanf(file.c_str(), "wishwell-backup-%4d%2d%2d-%2d%2d%2d%n", &t.year, &t.month,
                    &t.day, &t.hour, &t.minute, &t.second, &used) != 6 ||
        used != 31) {
        return std::nullopt;
    }
    std::string_view rest = std::string_view(file).substr(static_cast<std::size_t>(used));
    if (rest.starts_with("-")) {
        int n = 0;
        int more = 0;
        const std::string tail(rest);
        // Copy numbers start at 2 and have no leading zero, so "-1" and "-02" are refused.
        if (std::sscanf(tail.c_str(), "-%4d%n", &n, &more) != 1 || n < 2 || tail[1] == '0') {
            return std::nullopt;
        }
        copy = n;
        rest.remove_prefix(static_cast<std::size_t>(more));
    }
    const auto time = unixOf(t);
    // Building the name again catches what sscanf lets through, such as "+1" read as month 1 but
    // written as "01".
    if (rest != ".json" || !time || backupFileName(*time, copy) != file) {
        return std::nullopt;
    }
    return BackupName{file, *time, copy};
}

std::vector<BackupName> newestFirst(const std::vector<std::string>& files) {
    std::vector<BackupName> out;
    for (const std::string& f : files) {
        if (auto n = parseBackupFileName(f)) {
            out.push_back(std::move(*n));
        }
    }
    std::sort(out.begin(), out.end(), [](const BackupName& a, const BackupName& b) {
        // Within one second the higher copy number counts as newer, so "-3" comes before "-2" and
        // the plain name last.
        return a.time != b.time ? a.time > b.time : a.copy > b.copy;
    });
    return out;
}

}  // namespace ww::history
