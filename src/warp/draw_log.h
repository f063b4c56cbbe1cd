// The log line of a drawn number, inline in the files that draw: every result asks whether
// anybody reads the log, and nearly always nobody does.
#pragma once

#include <string_view>

#include "platform/debug_log.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "state/menu_script.h"

namespace ww {

// Apart from the test, so a pull whose log nobody reads does not pay for building a line.
[[gnu::cold, gnu::noinline]] void writeDrawLine(DebugLog& log, std::string_view prefix, int number);

inline void MenuScript::writeDrawLog(std::string_view prefix, int number) {
    DebugLog& log = services().log;
    // A draw read ahead is logged when the reveal shows it.
    if (log.wanted() && !lookingAhead_) [[unlikely]] {
        writeDrawLine(log, prefix, number);
    }
}

}  // namespace ww
