// The odds subcommand: its command line, the saved state it starts from, and its output.
#include "app/odds_command.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/item_names.h"
#include "headless/headless_game.h"
#include "odds/wish_odds.h"
#include "os/file_store.h"
#include "presentation/item_catalogue.h"
#include "state/menu_script.h"
#include "state/save_record.h"
#include "warp/wish_table.h"

namespace ww {
namespace {

using Json = nlohmann::json;
// Upper limit for --pulls, used by the parser, its error message and the usage text alike.
constexpr int kLongestTable = 100'000;
constexpr int kEnglish = 2;

// Accepts a word only if all of it is one number that fits an int: "12" passes, while "12x", "+5",
// an empty word and an overflowing number fail. "-5" passes, so callers check the range
// themselves. After a failure value may already have changed, as "12x" leaves 12 in it.
bool parseInt(const std::string& word, int& value) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc() && ptr == end && !word.empty();
}

// Where the odds start from, and how the command found it.
struct Start {
    odds::PityState state;
    // Shown in both output forms and in the message for an unsupported state, so each result says
    // which start it belongs to.
    std::string source;
};

// Gives the file's bytes, or nothing both when it cannot be opened and when it is over the size
// limit; the caller cannot tell the two apart.
std::optional<std::string> readSmallFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // One byte more than the limit is asked for, so an oversized file shows itself without being
    // read to its end.
    std::string bytes(FileStore::kMaxFileSize + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A shorter file ends the read early and sets the stream's fail state, which is expected here;
    // gcount gives the number of bytes that really arrived.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > FileStore::kMaxFileSize) {
        return std::nullopt;
    }
    return bytes;
}

// The saved progress as the game restores and normalises it when it starts, played into a
// store in memory, so nothing is ever written back to the folder.
Start savedStart(const std::filesystem::path& folder, int wish) {
    std::optional<std::map<std::string, std::string>> values;
    std::string source;
    // The main file comes first and the backup is tried only if the main one is unreadable or does
    // not decode. The first that decodes ends the search.
    for (const char* name : {FileStore::kFileName, FileStore::kBackupName}) {
        const std::filesystem::path file = folder / name;
        if (const auto bytes = readSmallFile(file)) {
            values = FileStore::decode(*bytes);
            source = "saved progress in " + file.string();
            if (values) {
                break;
            }
        }
    }
    // A source without values means that at least one file was read but none decoded. That is an
    // error, whereas finding no file at all counts as a fresh start.
    if (!values && !source.empty()) {
        throw std::runtime_error("the saved progress in " + folder.string() +
                                 " is damaged; start the game once to repair it");
    }
    HeadlessGame game;
    if (values) {
        for (const auto& [key, text] : *values) {
            game.store().setString(key, text);
        }
        // The game was already built when the values went into its store, so it has to start again
        // to take them up.
        game.restart();
    } else {
        source = "no saved progress in " + folder.string() + ": a fresh start";
    }
    game.frames(1);
    const MenuScript& menu = game.menu();
    // pulls in the wish's row is a pointer to a MenuScript member, so this reads the counter
    // belonging to the wish asked about.
    return {{.garantFiveStar = menu.garantFiveStar,
             .garantFoStar = menu.garantFoStar,
             .wishPulls = menu.*wishRow(wish).pulls},
            source};
}

// Takes a fraction, not a percentage: 0.006 becomes "   0.6000 %". The fixed width of nine keeps
// the columns of the table aligned up to 100.0000.
std::string percent(double p) {
    char text[32];
    std::snprintf(text, sizeof text, "%9.4f %%", 100.0 * p);
    return text;
}

Json spendJson(const odds::Spend& s) {
    return {{"mean", s.mean}, {"median", s.median}, {"p90", s.p90}, {"p99", s.p99}};
}

// The attempts key is written even when the passage has none, as null, so readers of the JSON find
// the same keys for each wish.
Json passageJson(const odds::Passage& p) {
    return {{"within", p.within},
            {"pulls", spendJson(p.pulls)},
            {"passes", spendJson(p.passes)},
            {"attempts", p.attempts ? spendJson(*p.attempts) : Json(nullptr)}};
}

std::string itemKey(const odds::ItemShare& s) {
    return std::string(catalogue::classKey(s.itemClass)) + "_" + std::to_string(s.item);
}

Json itemsJson(const std::vector<odds::ItemShare>& items) {
    // Starts as an object because a default Json value is null; an empty list therefore prints as
    // {} and not as null.
    Json j = Json::object();
    for (const odds::ItemShare& s : items) {
        j[itemKey(s)] = s.share;
    }
    return j;
}

// A wish without a featured item keeps both featured and featuredShare as null. Entry k of gaps
// stands for a gap of k + 1 results, as in gapSummary.
Json modeJson(const odds::ModeOdds& m) {
    return {{"fiveStar", passageJson(m.fiveStar)},
            {"featured", m.featured ? passageJson(*m.featured) : Json(nullptr)},
            {"longRun", {{"5", m.longRun.five}, {"4", m.longRun.four}, {"3", m.longRun.three}}},
            {"featuredShare", m.featuredShare ? Json(*m.featuredShare) : Json(nullptr)},
            {"items",
             {{"5", itemsJson(m.items.five)},
              {"4", itemsJson(m.items.four)},
              {"3", itemsJson(m.items.three)}}},
            {"gaps", m.gaps}};
}

// tenPulls has three states: unset gives both modes, single first, true gives ten-pulls and false
// gives single pulls. The pointers lead into o, which must outlive the returned list.
std::vector<const odds::ModeOdds*> modesOf(const odds::WishOdds& o, const OddsOptions& options) {
    if (!options.tenPulls) {
        return {&o.single, &o.ten};
    }
    return {*options.tenPulls ? &o.ten : &o.single};
}

// The same two words that --mode accepts, used as the keys under modes in the JSON.
const char* modeName(const odds::ModeOdds& m) {
    return m.mode == odds::Mode::Single ? "single" : "ten";
}

void printJson(const odds::WishOdds& o, const Start& start, const OddsOptions& options,
               std::ostream& out) {
    // Holds only the modes asked for, while the next section below gives the single pull and the
    // ten-pull whatever --mode says.
    Json modes = Json::object();
    for (const odds::ModeOdds* m : modesOf(o, options)) {
        modes[modeName(*m)] = modeJson(*m);
    }
    const Json j = {
        {"wish", o.wish},
        {"state",
         {{"garantFiveStar", o.state.garantFiveStar},
          {"garantFoStar", o.state.garantFoStar},
          {"wishPulls", o.state.wishPulls},
          {"source", start.source}}},
        {"next",
         {{"single",
           {{"5", o.nextSingle.five}, {"4", o.nextSingle.four}, {"3", o.nextSingle.three}}},
          {"ten", {{"atLeast4", o.nextTenFourOrMore}, {"5", o.nextTenFive}}}}},
        {"modes", std::move(modes)},
    };
    // dump() without an indent keeps the whole object on one line.
    out << j.dump() << '\n';
}

// The gaps' mean and percentiles, from their distribution.
odds::Spend gapSummary(const std::vector<double>& gaps) {
    odds::Spend s;
    double cumulative = 0.0;
    const double quantiles[3] = {0.5, 0.9, 0.99};
    long* targets[3] = {&s.median, &s.p90, &s.p99};
    int next = 0;
    for (std::size_t k = 0; k < gaps.size(); ++k) {
        s.mean += static_cast<double>(k + 1) * gaps[k];
        cumulative += gaps[k];
        // A loop and not a single test, because one large entry can pass several quantiles at
        // once, as the last one does in the example. A quantile the sum never reaches keeps its
        // initial value.
        while (next < 3 && cumulative >= quantiles[next]) {
            *targets[next++] = static_cast<long>(k + 1);
        }
    }
    return s;
}

std::string spendLine(const char* what, const odds::Spend& s) {
    char line[160];
    // Labels are padded to 34 characters, exactly the length of the longest one used here,
    // "results from one five-star to next". A longer label would push its numbers out of line.
    std::snprintf(line, sizeof line, "  %-34s mean %9.2f  median %6ld  90th %6ld  99th %6ld\n",
                  what, s.mean, s.median, s.p90, s.p99);
    return line;
}

void printPassage(const char* what, const odds::Passage& p, std::ostream& out) {
    out << spendLine((std::string("pulls to ") + what).c_str(), p.pulls);
    out << spendLine("  passes spent", p.passes);
    // Only some passages count attempts, so the line is left out where there are none instead of
    // showing zeros.
    if (p.attempts) {
        out << spendLine("  attempts spent", *p.attempts);
    }
}

void printTable(const odds::WishOdds& o, const Start& start, const OddsOptions& options,
                std::ostream& out) {
    const WishRow& row = wishRow(o.wish);
    out << "wish " << o.wish;
    // Item number 0 in the wish's row stands for no featured item.
    if (row.featuredItem != 0) {
        out << ", featured: " << content::itemName(row.featuredClass, row.featuredItem, kEnglish);
    }
    out << "\nfrom garantFiveStar " << o.state.garantFiveStar << ", garantFoStar "
        << o.state.garantFoStar << ", pulls on the wish " << o.state.wishPulls << " ("
        << start.source << ")\n\n";
    out << "next single pull:  five-star" << percent(o.nextSingle.five) << "   four-star"
        << percent(o.nextSingle.four) << "   three-star" << percent(o.nextSingle.three) << '\n';
    out << "next ten-pull:     a four-star or better" << percent(o.nextTenFourOrMore)
        << "   a five-star" << percent(o.nextTenFive) << "\n";

    const auto modes = modesOf(o, options);
    std::vector<int> rows = {1, 10, 50, 100, 1000};
    // The odds were asked for only up to options.pulls, and within is indexed by these rows below,
    // so larger ones must go. With --pulls 30 this leaves 1 and 10.
    rows.erase(std::remove_if(rows.begin(), rows.end(), [&](int n) { return n > options.pulls; }),
               rows.end());
    // The limit asked for gets its own row unless it is there already: 30 gives 1, 10, 30, and
    // 5000 gives 1, 10, 50, 100, 1000, 5000, while 100 adds nothing.
    if (std::find(rows.begin(), rows.end(), options.pulls) == rows.end()) {
        rows.push_back(options.pulls);
        std::sort(rows.begin(), rows.end());
    }
    for (const odds::ModeOdds* m : modes) {
        const bool ten = m->mode == odds::Mode::Ten;
        out << "\n" << (ten ? "ten-pulls" : "single pulls") << "\n";
        out << "  within N pulls    a five-star" << (m->featured ? "   the featured item" : "")
            << '\n';
        for (int n : rows) {
            // The table starts at one pull, so the chance within n pulls sits at n - 1.
            const auto at = static_cast<std::size_t>(n - 1);
            char line[96];
            std::snprintf(line, sizeof line, "  %8d      ", n);
            out << line << percent(m->fiveStar.within[at]);
            if (m->featured) {
                out << "    " << percent(m->featured->within[at]);
            }
            out << '\n';
        }
        printPassage("a five-star", m->fiveStar, out);
        if (m->featured) {
            printPassage("the featured item", *m->featured, out);
        }
        out << "  long-run shares: five-star" << percent(m->longRun.five) << "   four-star"
            << percent(m->longRun.four) << "   three-star" << percent(m->longRun.three) << '\n';
        if (m->featuredShare) {
            out << "  featured share of the five-stars" << percent(*m->featuredShare) << '\n';
        }
        out << spendLine("results from one five-star to next", gapSummary(m->gaps));
        out << "  items within their rarity:\n";
        // Five-stars and four-stars are listed by item; the three-star cards get the single line
        // after the loop.
        for (const auto* items : {&m->items.five, &m->items.four}) {
            for (const odds::ItemShare& s : *items) {
                char line[160];
                std::snprintf(
                    line, sizeof line, "    %-9s %s  %s\n", itemKey(s).c_str(),
                    percent(s.share).c_str(),
                    std::string(content::itemName(s.itemClass, s.item, kEnglish)).c_str());
                out << line;
            }
        }
        // Prints the first card's share for all of them, which relies on the list not being empty
        // and on the cards having equal shares.
        out << "    every three-star card" << percent(m->items.three.front().share) << '\n';
    }
}

}  // namespace

std::string oddsUsage() {
    // The ranges 1..8 and 6..16 and the default of 1000 are written out by hand, while only the
    // --pulls limit comes from its constant. A change to the wish count or to the threshold limits
    // has to be repeated in this text.
    return "usage: wishwell odds --wish K [--mode single|ten] [--pulls N]\n"
           "                     [--data-dir DIR | --threshold G] [--json]\n"
           "\n"
           "The exact odds of wish K (1..8), worked out from the wish tables (not sampled):\n"
           "the next single pull and ten-pull, the chance of a five-star and of the featured\n"
           "item within N pulls (N = 1 .. 1000 by default), the pulls, passes and attempts\n"
           "they take (mean, median, 90th and 99th percentile), the long-run share of each\n"
           "rarity, every item's share within its rarity, and the gaps between five-stars.\n"
           "\n"
           "It starts from the saved progress (the pity thresholds and the wish's pulls) in\n"
           "DIR, else in the game's own data folder; the files are only read. --threshold G\n"
           "starts from garantFiveStar G (6..16) instead, with no pulls on the wish.\n"
           "\n"
           "  --mode     one mode only (both by default)\n"
           "  --pulls N  the within-N table up to N (1.." +
           std::to_string(kLongestTable) +
           ", default 1000)\n"
           "  --json     one JSON object: wish, state, next, modes.single / modes.ten with\n"
           "             fiveStar and featured (within, pulls, passes, attempts), longRun,\n"
           "             featuredShare, items and gaps ([k - 1]: a gap of k results)\n";
}

// Reads the words from left to right and returns at the first mistake with error set; an empty
// error means the options can be used. A repeated option keeps its last value. Rules that concern
// several options wait until all the words are read.
ParsedOdds parseOddsOptions(const std::vector<std::string>& args) {
    ParsedOdds parsed;
    OddsOptions& o = parsed.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool takesValue = a == "--wish" || a == "--mode" || a == "--pulls" ||
                                a == "--data-dir" || a == "--threshold";
        if (takesValue && i + 1 >= args.size()) {
            parsed.error = a + " needs a value";
            return parsed;
        }
        // Takes the next word whatever it looks like and steps past it, so "--wish --json" reports
        // "--json" as a bad wish and does not switch JSON on.
        const std::string v = takesValue ? args[++i] : std::string();
        if (a == "-h" || a == "--help") {
            o.help = true;
        } else if (a == "--json") {
            o.json = true;
        } else if (a == "--wish") {
            if (!parseInt(v, o.wish) || o.wish < 1 || o.wish > kWishCount) {
                parsed.error = "--wish is a wish from 1 to 8, not '" + v + "'";
                return parsed;
            }
        } else if (a == "--mode") {
            if (v != "single" && v != "ten") {
                parsed.error = "--mode is single or ten, not '" + v + "'";
                return parsed;
            }
            o.tenPulls = v == "ten";
        } else if (a == "--pulls") {
            if (!parseInt(v, o.pulls) || o.pulls < 1 || o.pulls > kLongestTable) {
                parsed.error = "--pulls is a whole number from 1 to " +
                               std::to_string(kLongestTable) + ", not '" + v + "'";
                return parsed;
            }
        } else if (a == "--data-dir") {
            o.dataDir = v;
        } else if (a == "--threshold") {
            int g = 0;
            // The limits are the roll's own constants, so the range accepted here follows them if
            // they change.
            if (!parseInt(v, g) || g < roll::kRestFive || g > roll::kCapFive) {
                parsed.error = "--threshold is a garantFiveStar from " +
                               std::to_string(roll::kRestFive) + " to " +
                               std::to_string(roll::kCapFive) + ", not '" + v + "'";
                return parsed;
            }
            o.threshold = g;
        } else {
            parsed.error = "unknown option '" + a + "'";
            return parsed;
        }
    }
    // Help excuses a missing --wish and clashing starts, but not a bad word: "--help --bogus" has
    // already returned with an error.
    if (o.help) {
        return parsed;
    }
    // The parser accepts only 1 and above, so 0 can only mean that no wish was given.
    if (o.wish == 0) {
        parsed.error = "odds needs --wish";
    } else if (o.dataDir && o.threshold) {
        parsed.error = "--data-dir and --threshold are two different starts: give one";
    }
    return parsed;
}

// Returns 0 for odds or help printed, 2 for a bad command line or no known data folder, and 1 when
// the odds cannot be worked out, including damaged progress, which savedStart reports by throwing.
int oddsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ParsedOdds parsed = parseOddsOptions(args);
    if (!parsed.error.empty()) {
        err << "wishwell odds: " << parsed.error << "\n\n" << oddsUsage();
        return 2;
    }
    const OddsOptions& o = parsed.options;
    if (o.help) {
        out << oddsUsage();
        return 0;
    }
    try {
        Start start;
        if (o.threshold) {
            // The four-star threshold is moved by the same amount as the five-star one, keeping
            // the distance between their resting values. A G of kRestFive gives exactly kRestFour,
            // and a G four higher gives kRestFour + 4.
            start.state = {.garantFiveStar = *o.threshold,
                           .garantFoStar = *o.threshold + (roll::kRestFour - roll::kRestFive),
                           .wishPulls = 0};
            start.source = "--threshold " + std::to_string(*o.threshold);
        } else {
            // A folder given on the command line wins; the default may be unknown too, which is
            // why the result is checked before use.
            const auto folder = o.dataDir ? o.dataDir : FileStore::defaultFolder();
            if (!folder) {
                err << "wishwell odds: no data folder is known (neither XDG_DATA_HOME nor HOME "
                       "is set); give --data-dir or --threshold\n";
                return 2;
            }
            start = savedStart(*folder, o.wish);
        }
        // An empty reason means the state can be computed. The check covers both kinds of start
        // and must come before wishOdds is asked.
        if (const std::string reason = odds::unsupportedReason(start.state); !reason.empty()) {
            err << "wishwell odds: " << reason << " (" << start.source
                << "); the odds follow again after the next five-star\n";
            return 1;
        }
        const odds::WishOdds result = odds::wishOdds(o.wish, start.state, o.pulls);
        if (o.json) {
            printJson(result, start, o, out);
        } else {
            printTable(result, start, o, out);
        }
        return 0;
    } catch (const std::exception& e) {
        err << "wishwell odds: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace ww
