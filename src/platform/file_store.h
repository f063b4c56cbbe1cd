// The game's preference store on disk: every key in one file under the user's data
// directory. Each write replaces the file atomically (temporary file in the same folder,
// fsync, rename, folder sync), so a crash at any instant leaves the old file or the new
// one, never a torn one. A write that fails leaves the old file as it was and says so in
// the debug log; the game keeps running on what it has in memory.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/key_value_store.h"

namespace ww {

class DebugLog;

class FileStore final : public KeyValueStore {
  public:
    static constexpr const char* kFileName = "store.json";

    // Opens (or starts) the store in `folder`, creating the folder (mode 0700) if needed.
    // A file that cannot be read is moved aside under a timestamped name, never deleted,
    // and the store starts empty; stderr says what happened.
    FileStore(std::filesystem::path folder, DebugLog& log);

    // $XDG_DATA_HOME/wishwell, else ~/.local/share/wishwell; nullopt if neither is known.
    static std::optional<std::filesystem::path> defaultFolder();

    [[nodiscard]] bool hasKey(const std::string& key) const override;
    [[nodiscard]] std::string getString(const std::string& key,
                                        const std::string& fallback) const override;
    void setString(const std::string& key, const std::string& value) override;
    [[nodiscard]] std::vector<std::string> keys() const override;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    // False after the last write failed (the file on disk holds the previous state).
    [[nodiscard]] bool lastWriteOk() const { return lastWriteOk_; }

    // The file's text for a set of values, and the values of a file's text (nullopt when
    // the text is not a store file). Exposed for tests and fuzzing.
    static std::string encode(const std::map<std::string, std::string>& values);
    static std::optional<std::map<std::string, std::string>> decode(const std::string& text);

  private:
    void load();
    bool writeFile(const std::string& text);

    std::filesystem::path folder_;
    std::filesystem::path path_;
    DebugLog& log_;
    std::map<std::string, std::string> values_;
    bool lastWriteOk_ = true;
};

}  // namespace ww
