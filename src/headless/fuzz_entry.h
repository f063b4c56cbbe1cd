// What the fuzzers feed: one function per kind of outside input (a stored record, a store
// file, a script). The libFuzzer targets and the corpus replay test call the same ones.
// Each returns normally for any input; a broken promise (a record that does not read back
// as written) aborts, so the fuzzer reports it as a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace ww {

class HeadlessGame;

namespace fuzz {

// Reads the bytes as the text under "QQXD".
void restoreRecord(std::string_view bytes);
// Reads the bytes as a store file, then as the body of a file with an intact header.
void readStoreFile(std::string_view bytes);
// Runs the bytes as a script on `game`, line by line, as the script runner does; long
// waits are cut short so that one input stays quick.
void runScript(HeadlessGame& game, std::string_view bytes);

// The script target's game: every input starts from the same fresh game, whatever ran
// before it, so a crash found after thousands of inputs replays from its own file. The
// game of the previous input goes before the next is built, so an input leaves nothing
// allocated behind and the leak check has nothing to look at between inputs.
class ScriptFuzzer {
  public:
    ScriptFuzzer();
    ~ScriptFuzzer();
    // Runs the bytes as a script on a fresh game.
    void run(std::string_view bytes);
    // The game the last input ran on.
    [[nodiscard]] HeadlessGame& game() { return *game_; }

  private:
    std::unique_ptr<HeadlessGame> game_;
};

}  // namespace fuzz
}  // namespace ww
