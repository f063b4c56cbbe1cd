// The store file's bytes, kept ready between saves. Each key's piece of the JSON body is
// kept with its CRC and written again only when its value changes, and the file's CRC is
// joined from the pieces' CRCs, so a save costs the values that changed, not the whole
// store again: a full pull history is hundreds of kilobytes, the record a few.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace ww {

class StoreEncoding {
  public:
    // What the header line starts with.
    static constexpr std::string_view kMagic = "wishwell-store 1 ";

    // The file for `values` (the header line with the body's length and CRC, then the body:
    // one JSON object of string values in key order, and a newline). The text stays valid
    // until the next call. Pieces are made again only for keys marked changed (or new).
    [[nodiscard]] std::string_view file(const std::map<std::string, std::string>& values);
    // The value under `key` is no longer the one its piece was made from.
    void changed(const std::string& key);

    // The header line for a body, exactly as file() writes it.
    [[nodiscard]] static std::string header(std::string_view body);

  private:
    struct Piece {
        std::string json;  // "key":"value", escaped
        std::uint32_t crc = 0;
        bool stale = true;
    };
    std::map<std::string, Piece, std::less<>> pieces_;
    std::string file_;
};

}  // namespace ww
