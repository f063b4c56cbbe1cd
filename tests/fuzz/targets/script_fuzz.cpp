// libFuzzer target: a headless script, run line by line on the real scene.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "headless/fuzz_entry.h"
#include "headless/headless_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One game for many inputs keeps the fuzzer fast; a new one now and then keeps what
    // scripts put in its store from piling up.
    static std::unique_ptr<ww::HeadlessGame> game;
    static int inputs = 0;
    if (!game || ++inputs % 2000 == 0) {
        game = std::make_unique<ww::HeadlessGame>();
    }
    ww::fuzz::runScript(*game, std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
