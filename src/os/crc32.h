// CRC-32 as zip and PNG have it (polynomial 0xEDB88320 reflected, all ones at the start and
// the end), eight bytes a step, and the CRC of two pieces joined worked out from the CRC of
// each, so a file made of pieces that did not change needs no pass over them again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ww {

// The CRC of `bytes`; `before` is the CRC of what came before them (0 for nothing).
[[nodiscard]] std::uint32_t crc32(std::string_view bytes, std::uint32_t before = 0);

// The CRC of A then B, from the CRC of A, the CRC of B and the length of B.
[[nodiscard]] std::uint32_t crc32Join(std::uint32_t crcA, std::uint32_t crcB, std::size_t lengthB);

}  // namespace ww
