// The debug log: plain lines without levels. Kept in memory for state dumps and tests,
// echoed to stderr when the game runs with --verbose.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace ww {

class DebugLog {
  public:
    void write(std::string line);
    // Whether a line written now would be kept or echoed. A caller that builds its line
    // from parts asks first, so a run that reads no log (simulate) builds none.
    [[nodiscard]] bool wanted() const { return keep_ || echo_; }

    // Oldest first; indexable and iterable like a vector.
    [[nodiscard]] const std::deque<std::string>& lines() const { return lines_; }
    // The lines written since the previous call.
    std::vector<std::string> takeNew();
    [[nodiscard]] bool contains(const std::string& line) const;

    void setEcho(bool echo) { echo_ = echo; }
    // Off for a run whose log nobody reads: lines are then dropped unless echoed.
    void setKeep(bool keep) { keep_ = keep; }

  private:
    // Enough for any session; the oldest half goes when it fills up so a long soak or
    // a player who never quits cannot grow the log without end.
    static constexpr std::size_t kMaxLines = 100000;
    // A deque, not a vector: dropping the oldest half releases their blocks instead of
    // moving the fifty thousand lines that stay, which a long simulation does every
    // fifty thousand draws.
    std::deque<std::string> lines_;
    std::size_t taken_ = 0;
    bool echo_ = false;
    bool keep_ = true;
};

}  // namespace ww
