// A fresh folder under the system's temporary folder for one test, removed afterwards,
// and the few file helpers the store tests share.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace ww::testing {

// Owns one uniquely named directory from construction to destruction, so declare it before any
// store that works inside it: locals are destroyed in reverse order, and the folder must go last.
// The free functions beside it read and write whole files as raw bytes and list names, letting
// tests compare a store's files exactly.
class TempFolder {
  public:
    TempFolder() {
        // mkdtemp overwrites the six X's in place, so the pattern must be a writable string, and
        // path_ is taken only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "wishwell-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        path_ = pattern;
    }
    // A copy would delete the same folder a second time, possibly while the other still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ec;
        // Without owner permissions, remove_all could not list or unlink the contents. The
        // error_code overloads keep filesystem errors from throwing out of the destructor, which
        // would end the test run.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    [[nodiscard]] std::filesystem::path operator/(const std::string& name) const {
        return path_ / name;
    }

  private:
    std::filesystem::path path_;
};

inline std::string readBytes(const std::filesystem::path& file) {
    // A file that cannot be opened reads as an empty string, just like an empty file.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Names in the folder whose name starts with `prefix`, sorted.
inline std::vector<std::string> namesStartingWith(const std::filesystem::path& folder,
                                                  const std::string& prefix) {
    std::vector<std::string> names;
    // Throws if the folder does not exist, so callers check first where it may be absent.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Searching from position 0 matches only at the start: "store.json.damaged" is found in
        // "store.json.damaged-1" but not in "old-store.json.damaged".
        if (name.rfind(prefix, 0) == 0) {
            names.push_back(name);
        }
    }
    // Directory iteration order is unspecified.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace ww::testing
