// The command line of build/wishwell, parsed into one plain struct. Unknown options and
// bad values are reported with a message and exit code 2, as Linux tools do.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/local_ad_service.h"

namespace ww {

struct Options {
    enum class Mode { Play, Headless, Help, Version };
    Mode mode = Mode::Play;
    std::optional<std::string> script;  // "-" is standard input
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::uint64_t> seed;
    bool verbose = false;
    bool iOS = false;
    // The desktop window's switches.
    bool render = false;          // headless: draw every frame with the real renderer
    bool measureStartup = false;  // print the time to the first presented frame, quit
    bool redrawAlways = false;    // present every frame, even an unchanged one
    bool fullscreen = false;
    // Clicks at reference pixels, seconds after the start, and a trace of the frames: how
    // tests play the window on SDL's dummy video driver.
    struct Tap {
        double at;
        float x;
        float y;
    };
    std::vector<Tap> taps;
    bool traceFrames = false;
    LocalAdMode ads = LocalAdMode::Fill;
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line was fine
};

[[nodiscard]] ParsedOptions parseOptions(const std::vector<std::string>& args);
[[nodiscard]] std::string usageText();
// "wishwell VERSION": the version the build was configured with, the package's own.
[[nodiscard]] std::string versionText();

}  // namespace ww
