// The game's preference store on disk: every key in one file under the user's data
// folder, with a checksum of its content and the previous good file kept as a backup.
// Each write replaces the file atomically (temporary file in the same folder, fsync,
// rename, folder sync), so a crash at any instant leaves the old file or the new one,
// never a torn one. A write that fails leaves the old file as it was; the game keeps
// running on what it has in memory. Everything the store has to say goes through its
// StoreReport: debug-log lines, and the notices the player sees.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "os/file_ops.h"
#include "os/store_encoding.h"
#include "platform/key_value_store.h"
#include "platform/store_report.h"

namespace ww {

class DebugLog;

class FileStore final : public KeyValueStore {
  public:
    static constexpr const char* kFileName = "store.json";
    static constexpr const char* kBackupName = "store.json.bak";
    static constexpr const char* kTempName = "store.json.tmp";
    // Far larger than any store of ours (a full pull history is about 1 MiB); a bigger
    // file is not ours and is not read.
    static constexpr std::size_t kMaxFileSize = 8 * 1024 * 1024;

    // Where the values came from when the store opened.
    enum class Source { Fresh, Primary, Backup };

    // What a data folder allows. A folder that can't be written may still hold a save
    // that can be read; a file, or a folder that can't be made, allows nothing.
    struct FolderCheck {
        bool canRead = true;
        bool canWrite = true;
        StoreReason reason = StoreReason::None;  // why not, when it can't be written
        std::string problem;                     // the same in words, for the log and stderr
    };

    // Makes `folder` ready for a store: creates it (mode 0700, with its parents) if it is
    // missing, follows it if it is a symbolic link to a folder, and tries to make a file
    // in it, as that is the only sure test of "can we save here" (root ignores modes).
    static FolderCheck prepareFolder(const std::filesystem::path& folder, FileOps& ops);
    static FolderCheck prepareFolder(const std::filesystem::path& folder);

    // Opens the store in a prepared folder. A damaged file is moved aside under a
    // timestamped name, never deleted and never applied; the backup is used in its place,
    // or the store starts empty when the backup is damaged too. A file that is there but
    // cannot be read is not judged: it is left alone, and while it is there no save
    // replaces it. The report says what happened. `report` and `ops` (default: the real
    // calls) must outlive the store.
    FileStore(std::filesystem::path folder, StoreReport& report, FileOps* ops = nullptr);
    // The same with a report of its own that writes to `log`.
    FileStore(std::filesystem::path folder, DebugLog& log, FileOps* ops = nullptr);

    // $XDG_DATA_HOME/wishwell, else ~/.local/share/wishwell; nullopt if neither is known.
    static std::optional<std::filesystem::path> defaultFolder();

    [[nodiscard]] bool hasKey(const std::string& key) const override;
    [[nodiscard]] std::string getString(const std::string& key,
                                        const std::string& fallback) const override;
    void setString(const std::string& key, const std::string& value) override;
    [[nodiscard]] std::vector<std::string> keys() const override;
    // While held, a write changes the values only; the release writes one file with all of
    // them, so the keys saved at one pause are never on disk half old and half new.
    void holdWrites() override;
    void releaseWrites() override;
    [[nodiscard]] bool persists() const override { return true; }

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    [[nodiscard]] Source source() const { return source_; }
    // The damaged files found at start, with the names they were moved to.
    [[nodiscard]] const std::vector<std::filesystem::path>& movedAside() const {
        return movedAside_;
    }
    // False after the last write failed (the file on disk holds the previous state).
    [[nodiscard]] bool lastWriteOk() const { return lastWriteOk_; }

    // The file's bytes for a set of values, and the values of a file's bytes (nullopt when
    // they are not an intact store file). Exposed for tests and fuzzing.
    static std::string encode(const std::map<std::string, std::string>& values);
    static std::optional<std::map<std::string, std::string>> decode(std::string_view bytes);
    // `body` behind the header that makes it an intact file (whatever the body holds).
    static std::string withHeader(std::string_view body);
    // The CRC-32 the header carries, for other files of ours that need one.
    static std::uint32_t checksum(std::string_view bytes);

  private:
    struct ReadResult {
        enum class State { Missing, Intact, Damaged, Unreadable } state = State::Missing;
        std::optional<std::map<std::string, std::string>> values;
        int error = 0;  // why it could not be read (Unreadable)
    };
    void load();
    ReadResult readFile(const std::filesystem::path& file);
    // Moves a damaged file aside; says what became of it.
    std::string moveAside(const std::filesystem::path& file);
    // Writes what the store holds now, unless an unreadable save must be left alone.
    void flush();
    bool writeFile(std::string_view bytes);

    std::filesystem::path folder_;
    std::filesystem::path path_;
    std::filesystem::path backupPath_;
    std::filesystem::path tempPath_;
    std::unique_ptr<StoreReport> ownReport_;
    StoreReport& report_;
    SystemFileOps systemOps_;
    FileOps& ops_;
    std::map<std::string, std::string> values_;
    // The file's bytes for values_, kept between saves and made again where a value changed.
    StoreEncoding encoding_;
    Source source_ = Source::Fresh;
    std::vector<std::filesystem::path> movedAside_;
    // The file at path_ is one we read intact or wrote ourselves, so it may become the
    // backup. A damaged file that could not be moved aside must never become it.
    bool primaryGood_ = false;
    bool lastWriteOk_ = true;
    // Set when the file at path_ could not be read: saving would replace a file that may
    // hold the player's progress, so no save is made while it is there.
    std::string unreadablePrimary_;
    bool held_ = false;
    bool heldDirty_ = false;
};

}  // namespace ww
