// The two readers behind parseRecord, apart so that tests can hold one against the other:
// nlohmann's streaming parser, which reads any text, and our own reader for the flat
// object of plain keys and scalars that the game itself writes.
#pragma once

#include <optional>
#include <string_view>

#include "state/save_record.h"

namespace ww::record_readers {

// Any text, through nlohmann/json's SAX parser. The same contract as parseRecord, without
// its size limit.
[[nodiscard]] RecordParse parseWithSax(std::string_view text, MenuScript::QQXDave& out);

// The flat shape only: an object of plain ASCII keys with integers, floats, true, false,
// null or plain ASCII strings as values. Any other text gives nullopt and leaves `out`
// untouched (the SAX reader then decides); a text it takes is read exactly as the SAX
// reader reads it.
[[nodiscard]] std::optional<RecordParse> parseFlat(std::string_view text, MenuScript::QQXDave& out);

}  // namespace ww::record_readers
