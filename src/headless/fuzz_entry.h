// What the fuzzers feed: one function per kind of outside input (a stored record, a store
// file, a script). The libFuzzer targets and the corpus replay test call the same ones.
// Each returns normally for any input; a broken promise (a record that does not read back
// as written) aborts, so the fuzzer reports it as a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>

#include "headless/headless_game.h"

namespace ww {

class ScenePool;
class ScriptRunner;

namespace fuzz {

// Reads the bytes as the text under "QQXD".
void restoreRecord(std::string_view bytes);
// Reads the bytes as a store file, then as the body of a file with an intact header.
void readStoreFile(std::string_view bytes);

// The script target's game: every input starts from the same fresh game, whatever ran
// before it, so a crash found after thousands of inputs replays from its own file. Each
// input gets a new game (store, log, clock, random source, services) around the one scene
// of the process, put back to the state it was built in: building it costs many times
// what a script does. The script runner is the process's one too: it holds no state of
// a game but which game it plays, and each game is made in the same place.
class ScriptFuzzer {
  public:
    ScriptFuzzer();
    ~ScriptFuzzer();
    // Runs the bytes as a script on a fresh game: startGame(), then play(bytes).
    void run(std::string_view bytes);
    // A fresh game, ending the one before.
    void startGame();
    // Runs the bytes on that game, line by line, as the script runner does; long waits
    // are cut short so that one input stays quick.
    void play(std::string_view bytes);
    // The game the last input ran on, until endGame().
    [[nodiscard]] HeadlessGame& game() { return *game_; }
    // Drops that game, handing its scene back. The target calls it at the end of each
    // input, so that an input frees what it allocated and the fuzzer's leak check, which
    // runs whenever an input leaves more allocated than it found, stays quiet.
    void endGame();
    // The scenes built and put back so far.
    [[nodiscard]] const ScenePool& scenes() const { return *scenes_; }

  private:
    void installCommands();

    // Declared first, so it outlives the game that holds its scene.
    std::unique_ptr<ScenePool> scenes_;
    // Always at this address, so the runner made for the first game plays every one.
    std::optional<HeadlessGame> game_;
    // What a script prints; nothing reads it.
    std::ostringstream out_;
    std::unique_ptr<ScriptRunner> runner_;  // made with the first game
};

}  // namespace fuzz
}  // namespace ww
