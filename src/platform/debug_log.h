// The debug log: plain lines without levels. Kept in memory for state dumps and tests,
// echoed to stderr when the game runs with --verbose.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ww {

class DebugLog {
  public:
    void write(std::string line);

    [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }
    // The lines written since the previous call.
    std::vector<std::string> takeNew();
    [[nodiscard]] bool contains(const std::string& line) const;

    void setEcho(bool echo) { echo_ = echo; }

  private:
    // Enough for any session; the oldest half goes when it fills up so a long soak or
    // a player who never quits cannot grow the log without end.
    static constexpr std::size_t kMaxLines = 100000;
    std::vector<std::string> lines_;
    std::size_t taken_ = 0;
    bool echo_ = false;
};

}  // namespace ww
