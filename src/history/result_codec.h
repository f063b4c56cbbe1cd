// The packed form of the history's results: a few characters a result, all of them
// letters, digits, '-' and '_', so the text sits in JSON without escaping and a full
// history stays near a megabyte. Times are kept as steps from the result before.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "history/pull_result.h"

namespace ww::history {

// Appends `r` to `out`, its time as the step from `previousTime`; returns the characters
// written.
std::size_t appendPacked(std::string& out, const PullResult& r, std::int64_t previousTime);

// Reads one result from `text` at `pos` (advanced past it). False, with `pos` anywhere,
// when the characters are not a result of ours or a value is out of its range.
[[nodiscard]] bool readPacked(std::string_view text, std::size_t& pos, std::int64_t previousTime,
                              PullResult& out);

}  // namespace ww::history
