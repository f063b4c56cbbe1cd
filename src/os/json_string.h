// A string written as a JSON string, quotes included, byte for byte as nlohmann/json's
// dump (UTF-8 kept as it is, invalid UTF-8 replaced) writes it, but in long runs: the store
// file holds texts of hundreds of kilobytes, and it must read the same as it always did.
#pragma once

#include <string>
#include <string_view>

namespace ww {

// Appends `text` to `out` as a JSON string.
void appendJsonString(std::string& out, std::string_view text);

}  // namespace ww
