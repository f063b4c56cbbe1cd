// Label writes for the per-frame refreshes: the frame loop rewrites about a hundred
// texts every frame, all of them constants of the interface's tables or a count around
// constants, so the label keeps them as given and a text that already stands costs a
// comparison.
#pragma once

#include <string_view>

#include "platform/text_label.h"

namespace ww {

// `text` lives as long as the program (a literal, an entry of a text table).
inline void writeText(TextLabel& label, std::string_view text) {
    label.setConstantText(text);
}

namespace detail {

// A count that moved; the same write as writeNumber.
inline void setNumber(TextLabel& label, std::string_view prefix, int value,
                      std::string_view suffix) {
    label.setNumberText(prefix, value, suffix);
}

}  // namespace detail

// prefix, the value in decimal digits (minus sign when negative), suffix; prefix and
// suffix live as long as the program.
inline void writeNumber(TextLabel& label, std::string_view prefix, int value,
                        std::string_view suffix = {}) {
    label.setNumberText(prefix, value, suffix);
}

}  // namespace ww
