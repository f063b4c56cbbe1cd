// The restore's way in: the size limit, then the fast reader, then the full one.
#include "state/save_record.h"

#include <optional>
#include <string_view>
#include <utility>

#include "state/record_readers.h"

namespace ww {

using Record = MenuScript::QQXDave;

RecordParse parseRecord(std::string_view text, Record& out) {
    if (text.size() > kMaxRecordText) {
        return {};
    }
    // The text the game wrote itself takes the fast way; anything else, well formed or
    // not, is for the full parser to judge.
    if (auto flat = record_readers::parseFlat(text, out)) {
        return std::move(*flat);
    }
    return record_readers::parseWithSax(text, out);
}

}  // namespace ww
