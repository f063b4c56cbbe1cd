// The game's cache folder as the Linux desktop names it ($XDG_CACHE_HOME/wishwell, else
// ~/.cache/wishwell), the small files kept there, and what a file looks like on disk now
// (so a cache can tell whether what it was made from has changed since).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "os/documents_folder.h"

namespace ww {

// nullopt without a usable home; a relative XDG_CACHE_HOME is ignored, as the XDG
// base directory rules ask.
[[nodiscard]] std::optional<std::filesystem::path> cacheFolder(const EnvironmentLookup& env);

// The whole file, if it is a plain file of at most `limit` bytes that can be read.
[[nodiscard]] std::optional<std::string> readCacheFile(const std::filesystem::path& file,
                                                       std::size_t limit);

// A plain file of at most `limit` bytes read whole into memory of its own, kept as it was
// read for as long as the object lives.
class LoadedFile {
  public:
    [[nodiscard]] static std::unique_ptr<const LoadedFile> read(const std::filesystem::path& file,
                                                                std::size_t limit);
    LoadedFile(const LoadedFile&) = delete;
    LoadedFile& operator=(const LoadedFile&) = delete;
    ~LoadedFile();
    [[nodiscard]] std::string_view bytes() const { return {data_, size_}; }

  private:
    LoadedFile(char* data, std::size_t size, bool mapped)
        : data_(data), size_(size), mapped_(mapped) {}
    char* data_;
    std::size_t size_;
    bool mapped_;
};

// Replaces the file with `bytes` (made beside it, then renamed over it, so a reader never
// sees half of it), making its folder first, for the user only. False when that failed;
// a cache that cannot be written is only slower.
bool writeCacheFile(const std::filesystem::path& file, const std::string& bytes);

// A file or folder as stat() sees it now (following links): missing, or its kind, size and
// modification time to the nanosecond.
struct FileStamp {
    enum class Kind : std::uint8_t { Missing, File, Folder, Other };
    Kind kind = Kind::Missing;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
[[nodiscard]] FileStamp stampOf(const std::filesystem::path& path);

// Bytes spelt as lower-case hexadecimal, two digits each, as the caches write identities.
[[nodiscard]] std::string hexBytes(std::string_view bytes);

}  // namespace ww
