// Writing a painted picture as a PNG file, for the icons the build installs.
#pragma once

#include <filesystem>

#include "content/picture.h"

namespace ww::tools {

// Throws std::runtime_error when the file cannot be written.
void writePng(const content::Picture& picture, const std::filesystem::path& file);

}  // namespace ww::tools
