// The one rule for backup file names, shared by every folder behind the interface.
#include "platform/backup_folder.h"

#include <string_view>

namespace ww {

bool isBackupFileName(const std::string& name) {
    constexpr std::string_view kPrefix = "wishwell-backup-";
    constexpr std::string_view kSuffix = ".json";
    const std::string_view n = name;
    if (n.size() > 80 || n.size() <= kPrefix.size() + kSuffix.size() || !n.starts_with(kPrefix) ||
        !n.ends_with(kSuffix)) {
        return false;
    }
    for (const char c : n.substr(kPrefix.size(), n.size() - kPrefix.size() - kSuffix.size())) {
        const bool digit = c >= '0' && c <= '9';
        const bool letter = c >= 'a' && c <= 'z';
        if (!digit && !letter && c != '-') {
            return false;
        }
    }
    return true;
}

}  // namespace ww
