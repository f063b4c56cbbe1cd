// libFuzzer target: a headless script, run line by line on a fresh game.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "coverage_counters.h"
#include "headless/fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The fuzzer's process owns this one; it lives as long as the process.
    static ww::fuzz::ScriptFuzzer fuzzer;
    fuzzer.startGame();
    // A fresh game starts the same way whatever the input. A `restart` in the script runs
    // the same code again, on what the script stored, and that run is counted.
    ww::fuzz::forgetCoverageSoFar();
    fuzzer.play(std::string_view(reinterpret_cast<const char*>(data), size));
    fuzzer.endGame();
    return 0;
}
