/*
 * Turns a request to open a link into one debug-log line.
 */
#include "platform/url_opener.h"

#include "platform/debug_log.h"

namespace ww {

void LoggingUrlOpener::open(const std::string& url) {
    log_.write("Open URL: " + url);
}

}  // namespace ww
