// Where a screenshot test writes its pictures: WISHWELL_SHOTS_DIR keeps them for a look at
// the layout; otherwise a folder of the test's own, removed with it.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace ww::testing {

class ShotsFolder {
  public:
    explicit ShotsFolder(const std::string& tag) {
        if (const char* keep = std::getenv("WISHWELL_SHOTS_DIR")) {
            path_ = keep;
            keep_ = true;
        } else {
            path_ = std::filesystem::temp_directory_path() /
                    ("wishwell_" + tag + "_" + std::to_string(::getpid()));
        }
        std::filesystem::create_directories(path_);
    }
    ShotsFolder(const ShotsFolder&) = delete;
    ShotsFolder& operator=(const ShotsFolder&) = delete;
    ~ShotsFolder() {
        if (!keep_) {
            std::error_code ec;
            std::filesystem::remove_all(path_, ec);
        }
    }
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    bool keep_ = false;
};

}  // namespace ww::testing
