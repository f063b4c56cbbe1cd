// libFuzzer target: the bytes of a store file as the store reads them at start.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "headless/fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ww::fuzz::readStoreFile(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
