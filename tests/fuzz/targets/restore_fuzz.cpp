// libFuzzer target: the text under "QQXD" as a restore reads it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "headless/fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ww::fuzz::restoreRecord(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
