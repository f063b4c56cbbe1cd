// The first frame's pictures kept in the user's cache folder for the next start: a
// returning player's first screen is mostly the one the last start showed, at the window
// size it had, and reading its pictures back is a small fraction of painting them again.
// Painting is deterministic (the same sprite and size give the same bytes) for one build
// of the game on one machine, so the file holds only for the build and libraries that
// wrote it, on a processor of the same features. The first frame's texts are kept the same
// way, for the same build and the same font files. Each picture carries a checksum of its
// bytes; a file that is cut short, damaged, of another build or of absurd sizes gives
// nothing, and every picture is then painted.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "os/cache_file.h"

namespace ww {

// A picture as it is kept: its bytes live elsewhere (the file read back, or the picture it
// is written from).
struct KeptPicture {
    std::string sprite;
    int width = 0;
    int height = 0;
    bool opaque = false;
    const std::uint8_t* bgra = nullptr;  // in the renderer's upload order, width * height * 4
    // A text's: where its block sits in its box, and how many characters no face had.
    int x = 0;
    int y = 0;
    int missing = 0;
};

// The pictures read back, and the file's bytes they are in.
struct KeptPictures {
    std::shared_ptr<const LoadedFile> file;
    std::vector<KeptPicture> pictures;
};

// The running program's code as far as painting goes: the build IDs of the executable and
// of every library loaded so far, and the processor features the maths libraries choose
// by. Libraries loaded later (a video driver's) change it: take it at the same point of
// every start.
[[nodiscard]] std::string codeIdentity();

[[nodiscard]] std::string encodeKeptPictures(const std::vector<KeptPicture>& pictures,
                                             std::string_view identity);
// Empty unless the bytes are a whole file written under `identity`; the pictures point
// into `bytes`.
[[nodiscard]] std::vector<KeptPicture> decodeKeptPictures(std::string_view bytes,
                                                          std::string_view identity);

// Where the game keeps them in its cache folder (nullopt without one): `name` is
// first-frame for the pictures, first-texts for the texts.
[[nodiscard]] std::optional<std::filesystem::path> keptPicturesFile(const char* name);
// `identity` is codeIdentity(), and for texts what else they are made from (the fonts).
[[nodiscard]] KeptPictures readKeptPictures(const std::filesystem::path& file,
                                            std::string_view identity);
void writeKeptPictures(const std::filesystem::path& file, std::string_view identity,
                       const std::vector<KeptPicture>& pictures);

}  // namespace ww
