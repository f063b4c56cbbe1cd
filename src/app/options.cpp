// The command line of build/wishwell: its parser and its help text.
#include "app/options.h"

#include <charconv>
#include <cstdio>

// The version comes from the build (the project's one version number), so a packaged
// binary and its package never disagree.
#ifndef WISHWELL_VERSION
#error "WISHWELL_VERSION must be set by the build"
#endif

namespace ww {

// The explicit std::string is what makes the chain of + work: the build must define
// WISHWELL_VERSION as a string literal, and two literals cannot be added to each other. The
// newline is included, so the text can be printed as it is.
std::string versionText() {
    return std::string("wishwell ") + WISHWELL_VERSION + "\n";
}

// Adjacent literals are joined into one string at compile time, so a long help line may be split
// across source lines without a break in the output. The defaults named here are plain text, not
// read from Options: changing an initialiser there, or a branch in parseOptions, means changing
// this text as well.
std::string usageText() {
    return "usage: wishwell [OPTIONS]                 play the game\n"
           "       wishwell --headless --script FILE  run a script on virtual time ('-' reads "
           "stdin)\n"
           "       wishwell simulate --help           pull statistics through the real game\n"
           "       wishwell export FILE               save the progress and history to FILE\n"
           "       wishwell import FILE [--yes]       replace them with a backup (asks first)\n"
           "       wishwell odds --help               the exact odds of a wish\n"
           "\n"
           "options:\n"
           "  --data-dir DIR     keep the saved progress in DIR (default: "
           "$XDG_DATA_HOME/wishwell,\n"
           "                     else ~/.local/share/wishwell; headless runs keep it in memory)\n"
           "  --seed N           seed of the pulls' random source (default: from the clock;\n"
           "                     headless runs: 1)\n"
           "  --platform NAME    android (default) or ios: which ad placements are used\n"
           "  --ads MODE         how the game's own ad service answers: fill (default),\n"
           "                     nofill, fail-init or fail-show\n"
           "  --verbose          echo the debug log to stderr\n"
           "  --fullscreen       start full screen (F11 switches at any time)\n"
           "  --render           headless: draw every frame with the game's renderer\n"
           "  --measure-startup  open the window, print 'first frame: N ms', quit\n"
           "  --redraw-always    present every frame even when nothing changed (for\n"
           "                     comparing the idle cost)\n"
           "  --tap T,X,Y        click at X,Y of the 1080 x 1920 layout T seconds after the "
           "start,\n"
           "                     through SDL's event queue (for tests on its dummy driver)\n"
           "  --trace-frames     print the time of every presented frame and the clip's frame\n"
           "  -h, --help         this text\n"
           "  --version          print the version and quit\n";
}

// Walks the arguments once, left to right, and stops at the first bad one. On an error the options
// read so far stay in the result, so a caller has to look at `error` before using them. Rules that
// involve two options wait until the loop is over, which lets the options come in any order.
ParsedOptions parseOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    Options& o = parsed.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Fetches the argument after the current option and moves `i` onto it, so the loop does
        // not read it again as an option. Whatever follows is taken, even if it starts with a
        // dash; that is how `--script -` gets through. With nothing left it sets the error and
        // returns null, and each caller then returns at once. The pointer refers into `args`.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                parsed.error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "-h" || a == "--help") {
            // Help, version and headless share one field, so the last of them on the command line
            // wins: `--headless --help` ends as Help and needs no script.
            o.mode = Options::Mode::Help;
        } else if (a == "--version") {
            o.mode = Options::Mode::Version;
        } else if (a == "--headless") {
            o.mode = Options::Mode::Headless;
        } else if (a == "--script") {
            const std::string* v = value("a file name (or -)");
            if (v == nullptr) {
                return parsed;
            }
            o.script = *v;
        } else if (a == "--data-dir") {
            const std::string* v = value("a folder");
            if (v == nullptr) {
                return parsed;
            }
            o.dataDir = *v;
        } else if (a == "--seed") {
            const std::string* v = value("a number");
            if (v == nullptr) {
                return parsed;
            }
            std::uint64_t seed = 0;
            auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), seed);
            // The end pointer must reach the end of the value, or `12x` would pass as 12. A minus
            // sign is refused because the target is unsigned, and a number above 64 bits comes
            // back as an out-of-range error.
            if (ec != std::errc() || ptr != v->data() + v->size() || v->empty()) {
                parsed.error = "--seed needs a non-negative whole number, not '" + *v + "'";
                return parsed;
            }
            // Without the option the seed stays empty, which keeps `--seed 0` distinct from no
            // seed at all.
            o.seed = seed;
        } else if (a == "--platform") {
            const std::string* v = value("android or ios");
            if (v == nullptr) {
                return parsed;
            }
            if (*v != "android" && *v != "ios") {
                parsed.error = "--platform is android or ios, not '" + *v + "'";
                return parsed;
            }
            o.iOS = *v == "ios";
        } else if (a == "--ads") {
            const std::string* v = value("fill, nofill, fail-init or fail-show");
            if (v == nullptr) {
                return parsed;
            }
            const auto mode = parseLocalAdMode(*v);
            if (!mode) {
                parsed.error = "--ads is fill, nofill, fail-init or fail-show, not '" + *v + "'";
                return parsed;
            }
            o.ads = *mode;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--render") {
            o.render = true;
        } else if (a == "--measure-startup") {
            o.measureStartup = true;
        } else if (a == "--redraw-always") {
            o.redrawAlways = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--tap") {
            const std::string* v = value("T,X,Y");
            if (v == nullptr) {
                return parsed;
            }
            Options::Tap tap{};
            char end = 0;
            // The extra %c catches trailing text: `9.5,540,1500` converts three fields and passes,
            // `9.5,540,1500x` converts four and is refused. The negated comparison turns away NaN
            // along with negative times.
            if (std::sscanf(v->c_str(), "%lf,%f,%f%c", &tap.at, &tap.x, &tap.y, &end) != 3 ||
                !(tap.at >= 0.0)) {
                parsed.error = "--tap needs seconds and a point, as 9.5,540,1500, not '" + *v + "'";
                return parsed;
            }
            // Repeated --tap options add up, kept in command-line order and not sorted by time.
            o.taps.push_back(tap);
        } else if (a == "--trace-frames") {
            o.traceFrames = true;
        } else {
            // Bare words end here too, not just misspelt options.
            parsed.error = "unknown option '" + a + "'";
            return parsed;
        }
    }
    if (o.mode == Options::Mode::Headless && !o.script) {
        parsed.error = "--headless needs --script FILE (or --script - for standard input)";
    }
    // Cannot overwrite the message above: that one needs headless mode, this one needs any other.
    if (o.render && o.mode != Options::Mode::Headless) {
        parsed.error = "--render goes with --headless --script FILE";
    }
    return parsed;
}

}  // namespace ww
