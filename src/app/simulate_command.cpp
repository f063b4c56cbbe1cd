// The simulate subcommand's command line: its words read into options, its usage text, and
// the whole subcommand (parse, then run or explain).
#include <charconv>
#include <exception>
#include <string>
#include <vector>

#include "app/simulate.h"
#include "warp/wish_table.h"

namespace ww {
namespace {

// Reads the subcommand's words in one pass from left to right, filling the options and stopping at
// the first bad word. Number values go through one strict whole-word parse, whose type comes from
// the option field it fills. A failure is carried as text in the parsed result, not thrown, and
// the options count only while that text is empty. The command function looks at that text first,
// then at the help flag, and only then starts the run, turning the outcome into an exit code.
template <class T>
bool parseWhole(const std::string& word, T& value) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // The end check rejects trailing characters: "12x" yields 12 but stops at the x. A number too
    // large for T fails through ec, and an unsigned T takes no minus sign, so a seed of "-1" is an
    // error.
    return ec == std::errc() && ptr == end && !word.empty();
}

}  // namespace

// The range 1..8 and the default seed are spelled out in this text, and the --wish error repeats
// the range. Keep them in step with kWishCount and the defaults in SimulateOptions.
std::string simulateUsage() {
    return "usage: wishwell simulate --wish K --mode single|ten --pulls N [--seed S] [--jobs J]\n"
           "                         [--json]\n"
           "\n"
           "Plays N pulls on wish K (1..8) through the real game, headless: N single pulls,\n"
           "or in ten mode N ten-pulls of ten results each. Passes and attempts are topped\n"
           "up whenever they run short; every result is closed as a player would, and each\n"
           "ten-pull is skipped to its grid, shown for a frame and left.\n"
           "\n"
           "It reports the share of five-, four- and three-star results, how many five-stars\n"
           "were the wish's featured item, the count of every item, and the results from one\n"
           "five-star to the next (the five-star itself included): mean, median, 90th and\n"
           "99th percentile, maximum.\n"
           "\n"
           "  --seed S   seed of the random source (default 1); a seed replays exactly\n"
           "  --jobs J   worker threads (default: one per core); the report is the same\n"
           "             for any J. Runs longer than a million results are played as\n"
           "             several games of a million, each from a seed derived from S\n"
           "             (a gap between five-stars is counted within one game)\n"
           "  --json     one JSON object with the keys wish, mode, pulls, results, rarity,\n"
           "             featured, items (card3_K, card4_K, hero4_K, hero5_K, card5_K) and\n"
           "             gaps (mean, median, p90, p99, max; null without a five-star; and\n"
           "             counts, whose entry k - 1 is the number of gaps k results long)\n";
}

ParsedSimulate parseSimulateOptions(const std::vector<std::string>& args) {
    ParsedSimulate parsed;
    SimulateOptions& o = parsed.options;
    // These flags record that the required options were given, which the values alone cannot tell:
    // wish starts at 1, itself a valid wish. A repeated option overwrites the earlier value, so
    // the last one counts.
    bool haveWish = false;
    bool haveMode = false;
    bool havePulls = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps i onto the next word, so that the loop does not read the value as an option. That
        // word is taken whatever it looks like: after "--wish --json" the value is "--json", which
        // then fails the number parse. On null the error is already set, so the caller only has to
        // return.
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                parsed.error = a + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "-h" || a == "--help") {
            // Reading goes on after the help flag, so a bad word later on the line is still
            // reported as an error.
            o.help = true;
        } else if (a == "--json") {
            o.json = true;
        } else if (a == "--wish") {
            const std::string* v = value();
            if (v == nullptr) {
                return parsed;
            }
            if (!parseWhole(*v, o.wish) || o.wish < 1 || o.wish > kWishCount) {
                parsed.error = "--wish is a wish from 1 to 8, not '" + *v + "'";
                return parsed;
            }
            haveWish = true;
        } else if (a == "--mode") {
            const std::string* v = value();
            if (v == nullptr) {
                return parsed;
            }
            if (*v != "single" && *v != "ten") {
                parsed.error = "--mode is single or ten, not '" + *v + "'";
                return parsed;
            }
            o.tenPulls = *v == "ten";
            haveMode = true;
        } else if (a == "--pulls") {
            const std::string* v = value();
            if (v == nullptr) {
                return parsed;
            }
            if (!parseWhole(*v, o.pulls) || o.pulls < 1) {
                parsed.error = "--pulls needs a whole number of at least 1, not '" + *v + "'";
                return parsed;
            }
            havePulls = true;
        } else if (a == "--jobs") {
            const std::string* v = value();
            if (v == nullptr) {
                return parsed;
            }
            if (!parseWhole(*v, o.jobs) || o.jobs < 1) {
                parsed.error = "--jobs needs a whole number of at least 1, not '" + *v + "'";
                return parsed;
            }
        } else if (a == "--seed") {
            const std::string* v = value();
            if (v == nullptr) {
                return parsed;
            }
            if (!parseWhole(*v, o.seed)) {
                parsed.error = "--seed needs a non-negative whole number, not '" + *v + "'";
                return parsed;
            }
        } else {
            parsed.error = "unknown option '" + a + "'";
            return parsed;
        }
    }
    // Help is complete without the required options; a run needs all three.
    if (!o.help && (!haveWish || !haveMode || !havePulls)) {
        parsed.error = "simulate needs --wish, --mode and --pulls";
    }
    return parsed;
}

// Errors and progress go to `err`, so `out` receives nothing but the report or the help that was
// asked for.
int simulateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ParsedSimulate parsed = parseSimulateOptions(args);
    if (!parsed.error.empty()) {
        err << "wishwell simulate: " << parsed.error << "\n\n" << simulateUsage();
        return 2;
    }
    if (parsed.options.help) {
        out << simulateUsage();
        return 0;
    }
    // A throw from the run becomes one line on `err` and exit code 1, distinct from the 2 of a bad
    // command line.
    try {
        return runSimulate(parsed.options, out, err);
    } catch (const std::exception& e) {
        err << "wishwell simulate: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace ww
