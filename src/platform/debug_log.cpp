/*
 * Keeps log lines in a bounded deque, where taken_ counts those at the front that takeNew has
 * already handed out.
 */
#include "platform/debug_log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace ww {

void DebugLog::write(std::string line) {
    if (echo_) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    if (!keep_) {
        return;
    }
    if (lines_.size() >= kMaxLines) {
        const std::size_t drop = kMaxLines / 2;
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(drop));
        // The erase shifts every index: with 100000 lines and taken_ at 70000, 50000 go and taken_
        // becomes 20000.
        taken_ = taken_ > drop ? taken_ - drop : 0;
    }
    lines_.push_back(std::move(line));
}

std::vector<std::string> DebugLog::takeNew() {
    std::vector<std::string> out(lines_.begin() + static_cast<std::ptrdiff_t>(taken_),
                                 lines_.end());
    taken_ = lines_.size();
    return out;
}

bool DebugLog::contains(const std::string& line) const {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

}  // namespace ww
