// Assembling the store file from the pieces of its keys.
#include "os/store_encoding.h"

#include <cstdio>
#include <cstring>

#include "os/crc32.h"
#include "os/json_string.h"

namespace ww {
namespace {

// Room kept in front of the body for the header, which is only known once the body is:
// the magic, two labels, up to 20 digits of length, 8 of CRC and the newline.
constexpr std::size_t kHeaderRoom = 64;

// The first line of every store file: what it is, then the length and CRC-32 of the JSON
// body that follows. A file whose body does not match both is damaged.
std::size_t writeHeader(char* out, std::size_t bodySize, std::uint32_t crc) {
    constexpr std::string_view kMagic = StoreEncoding::kMagic;
    char buf[kHeaderRoom];
    const int n = std::snprintf(buf, sizeof buf, "%.*slength=%zu crc32=%08x\n",
                                static_cast<int>(kMagic.size()), kMagic.data(), bodySize,
                                static_cast<unsigned>(crc));
    const auto length = static_cast<std::size_t>(n);
    std::memcpy(out, buf, length);
    return length;
}

}  // namespace

std::string StoreEncoding::header(std::string_view body) {
    char buf[kHeaderRoom];
    return {buf, writeHeader(buf, body.size(), crc32(body))};
}

void StoreEncoding::changed(const std::string& key) {
    if (auto it = pieces_.find(key); it != pieces_.end()) {
        it->second.stale = true;
    }
}

std::string_view StoreEncoding::file(const std::map<std::string, std::string>& values) {
    std::size_t bodySize = 3;  // the braces and the newline
    for (const auto& [key, value] : values) {
        Piece& piece = pieces_[key];
        if (piece.stale) {
            piece.json.clear();
            appendJsonString(piece.json, key);
            piece.json += ':';
            appendJsonString(piece.json, value);
            piece.crc = crc32(piece.json);
            piece.stale = false;
        }
        bodySize += piece.json.size() + 1;
    }
    if (!values.empty()) {
        --bodySize;  // no comma after the last piece
    }
    // The body is laid down behind room for the header, which then goes just in front of
    // it: one buffer, kept between saves, and one write.
    file_.resize(kHeaderRoom + bodySize);
    char* at = file_.data() + kHeaderRoom;
    const auto put = [&](std::string_view bytes, std::uint32_t& crc, std::uint32_t bytesCrc) {
        std::memcpy(at, bytes.data(), bytes.size());
        at += bytes.size();
        crc = crc32Join(crc, bytesCrc, bytes.size());
    };
    static const std::uint32_t kOpenCrc = crc32("{");
    static const std::uint32_t kCommaCrc = crc32(",");
    static const std::uint32_t kCloseCrc = crc32("}\n");
    std::uint32_t crc = 0;
    put("{", crc, kOpenCrc);
    bool first = true;
    for (const auto& [key, value] : values) {
        if (!first) {
            put(",", crc, kCommaCrc);
        }
        first = false;
        const Piece& piece = pieces_.find(key)->second;
        put(piece.json, crc, piece.crc);
    }
    put("}\n", crc, kCloseCrc);
    char head[kHeaderRoom];
    const std::size_t headSize = writeHeader(head, bodySize, crc);
    char* start = file_.data() + kHeaderRoom - headSize;
    std::memcpy(start, head, headSize);
    return {start, headSize + bodySize};
}

}  // namespace ww
