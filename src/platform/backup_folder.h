// The place where the player keeps backup files: on the desktop a folder of documents, in
// the browser (later) a download and a file picker. The game names every file it writes;
// a name is never taken from outside, and a folder refuses any name that is not a plain
// file name of its own kind.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace ww {

class BackupFolder {
  public:
    virtual ~BackupFolder() = default;
    // Where the files are, as the player would look for them.
    [[nodiscard]] virtual std::string place() const = 0;
    // The names of the backup files there, in no order; nullopt with `problem` when the
    // place cannot be looked at. A missing folder holds none.
    [[nodiscard]] virtual std::optional<std::vector<std::string>> list(std::string& problem) = 0;
    // Writes a new file; an existing one is never replaced.
    enum class Written { Yes, NameTaken, No };
    virtual Written write(const std::string& name, const std::string& bytes,
                          std::string& problem) = 0;
    // At most `limit` + 1 bytes of the file, so a caller can tell a file too big.
    [[nodiscard]] virtual std::optional<std::string> read(const std::string& name,
                                                          std::size_t limit,
                                                          std::string& problem) = 0;
};

// Files of the game's own naming: "wishwell-backup-" letters, digits and dashes ".json".
[[nodiscard]] bool isBackupFileName(const std::string& name);

}  // namespace ww
