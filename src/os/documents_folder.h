// The player's documents folder as the desktop names it (XDG_DOCUMENTS_DIR in
// user-dirs.dirs, else ~/Documents), and the backup folder that keeps the game's backup
// files there. Only names of the game's own kind are listed, read or written, a file is
// never replaced, and only plain files are read.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "os/file_ops.h"
#include "platform/backup_folder.h"

namespace ww {

// Looks a variable of the environment up; nullopt when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
[[nodiscard]] EnvironmentLookup processEnvironment();

// XDG_DOCUMENTS_DIR from $XDG_CONFIG_HOME/user-dirs.dirs (else ~/.config/user-dirs.dirs),
// else $HOME/Documents; nullopt without a home.
[[nodiscard]] std::optional<std::filesystem::path> documentsFolder(const EnvironmentLookup& env);

class DocumentsBackupFolder final : public BackupFolder {
  public:
    // `ops` (default: the real calls) must outlive the folder.
    explicit DocumentsBackupFolder(std::filesystem::path folder, FileOps* ops = nullptr)
        : folder_(std::move(folder)), ops_(ops != nullptr ? *ops : systemOps_) {}

    [[nodiscard]] std::string place() const override { return folder_.string(); }
    [[nodiscard]] std::optional<std::vector<std::string>> list(std::string& problem) override;
    // Made in full and synced beside its name first, so a file of the game's name is always
    // whole, even after a power cut; the folder is made, with its parents, when it is missing.
    Written write(const std::string& name, const std::string& bytes, std::string& problem) override;
    [[nodiscard]] std::optional<std::string> read(const std::string& name, std::size_t limit,
                                                  std::string& problem) override;

  private:
    std::filesystem::path folder_;
    SystemFileOps systemOps_;
    FileOps& ops_;
};

}  // namespace ww
