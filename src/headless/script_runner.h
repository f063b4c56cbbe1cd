// Plays a script against a HeadlessGame: one command per line, '#' starts a comment.
// A line that fails (unknown command, bad argument, a click that does not take, a rolled
// value outside its draw's range) stops the run with exit code 2 and a message naming the
// line.
#pragma once

#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ww {

class HeadlessGame;

class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ScriptRunner {
  public:
    // A command's handler gets the words after the command and the raw rest of the line.
    using Handler =
        std::function<void(const std::vector<std::string>& args, std::string_view rest)>;

    ScriptRunner(HeadlessGame& game, std::ostream& out);

    // Runs every line; returns the process exit code (0, or 2 after a failed line, with
    // the message written to `errors`).
    int run(std::istream& in, std::string_view sourceName, std::ostream& errors);
    // One line; throws ScriptError when it fails.
    void execute(std::string_view line);

    // More commands, for parts of the game that bring their own (the ad service).
    void addCommand(std::string name, Handler handler);

  private:
    void installCommands();

    HeadlessGame& game_;
    std::ostream& out_;
    std::map<std::string, Handler, std::less<>> commands_;
};

// Strict parsers shared by the commands: the whole word must be the number.
[[nodiscard]] int parseInt(std::string_view word);
[[nodiscard]] long parseCount(std::string_view word);
[[nodiscard]] double parseSeconds(std::string_view word);
[[nodiscard]] float parseFloat(std::string_view word);
[[nodiscard]] bool parseBool(std::string_view word);

}  // namespace ww
