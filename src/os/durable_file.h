// Files of ours besides the store (backups, exports, the copy an import keeps) written so
// that a name is never seen on a file that a power cut could still leave empty or half
// written: the bytes are written beside it, synced and closed, only then given the name,
// and the folder is synced so the name stays. Every call goes through FileOps, so tests
// can fail any one of them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "os/file_ops.h"

namespace ww {

enum class Placed { Yes, NameTaken, No };

// A new file `target` holding `bytes`, never replacing anything there (NameTaken then).
// `temp` is the name it is written under first; nothing is left there afterwards.
[[nodiscard]] Placed placeNewFile(FileOps& ops, const std::filesystem::path& target,
                                  const std::filesystem::path& temp, std::string_view bytes,
                                  std::string& problem);

// `target` replaced, whole, by a file holding `bytes`: a reader sees the old file or the new
// one. `temp` is the name it is written under first.
[[nodiscard]] bool replaceFile(FileOps& ops, const std::filesystem::path& target,
                               const std::filesystem::path& temp, std::string_view bytes,
                               std::string& problem);

}  // namespace ww
