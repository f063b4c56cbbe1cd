// The cold half of the draw log: building and writing the line.
#include "warp/draw_log.h"

#include <string>

namespace ww {

void writeDrawLine(DebugLog& log, std::string_view prefix, int number) {
    log.write(std::string(prefix) + std::to_string(number));
}

}  // namespace ww
