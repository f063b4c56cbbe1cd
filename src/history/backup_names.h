// The names the game gives its backup files: the moment written into the name, so the
// newest sort first and a player can tell them apart in any file manager.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ww::history {

// "wishwell-backup-20270101-090512.json"; a second file of the same second gets "-2",
// "-3", ... before ".json".
[[nodiscard]] std::string backupFileName(std::int64_t unixSeconds, int copy = 1);

struct BackupName {
    std::string file;
    std::int64_t time = 0;  // Unix seconds, from the name
    int copy = 1;
};
// nullopt for a name the game did not make.
[[nodiscard]] std::optional<BackupName> parseBackupFileName(const std::string& file);
// The game's own names among `files`, newest first.
[[nodiscard]] std::vector<BackupName> newestFirst(const std::vector<std::string>& files);

}  // namespace ww::history
