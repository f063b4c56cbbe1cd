// The stored form of the save record: one compact JSON object with the 94 keys in record
// order. Writing is ours (fast, exact float text); reading goes through a streaming parser
// that never builds a document, so a hostile text cannot exhaust the stack or memory.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "state/menu_script.h"

namespace ww {

inline constexpr std::string_view kSaveKey = "QQXD";
// A text larger than this is not a record of ours; it is not parsed at all.
inline constexpr std::size_t kMaxRecordText = 64 * 1024;

[[nodiscard]] std::string serialiseRecord(const MenuScript::QQXDave& record);

struct RecordParse {
    bool readable = false;
    // One line per key that was ignored because its value had the wrong type or did not
    // fit its field; those keys keep their fresh value.
    std::vector<std::string> notes;
};

// Parses text into a fresh record. When the text is not a readable JSON object, `out` is
// left untouched and `readable` is false.
[[nodiscard]] RecordParse parseRecord(std::string_view text, MenuScript::QQXDave& out);

}  // namespace ww
