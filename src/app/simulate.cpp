#include "app/simulate.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "content/item_names.h"
#include "headless/headless_game.h"
#include "presentation/item_catalogue.h"
#include "presentation/star_line.h"
#include "state/menu_script.h"
#include "warp/wish_table.h"

namespace ww {
namespace {

// Single pulls run back to back; every this many a frame runs with the clock a second on,
// so the delayed calls of the batch (the menu's hide after each pull) really run.
constexpr int kSinglesPerFrame = 4096;
constexpr double kBatchStep = 1.0;
// Passes and attempts are topped up to this whenever a pull could be refused.
constexpr int kTopUp = 1'000'000'000;
// Runs at least this long get a progress line.
constexpr std::int64_t kProgressSingles = 2'000'000;
constexpr std::int64_t kProgressTens = 200'000;

template <class T>
bool parseWhole(const std::string& word, T& value) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc() && ptr == end && !word.empty();
}

struct GapStats {
    std::vector<std::int64_t> gaps;
    std::int64_t sinceLast = 0;

    void result(int stars) {
        ++sinceLast;
        if (stars == 5) {
            gaps.push_back(sinceLast);
            sinceLast = 0;
        }
    }
};

struct Report {
    std::int64_t results = 0;
    std::array<std::int64_t, 3> byStars{};  // 5, 4, 3
    std::int64_t featured = 0;
    // Per class, per item (1-based index - 1).
    std::array<std::vector<std::int64_t>, catalogue::kClassCount> items;
    std::vector<std::int64_t> sortedGaps;
    double meanGap = 0.0;
};

std::int64_t percentile(const std::vector<std::int64_t>& sorted, double q) {
    // Nearest rank: the smallest gap that at least q of all gaps do not exceed.
    const auto n = static_cast<double>(sorted.size());
    auto rank = static_cast<std::size_t>(std::ceil(q * n));
    rank = std::clamp<std::size_t>(rank, 1, sorted.size());
    return sorted[rank - 1];
}

// Plays the pulls the way a player does: the wish's pull button, the result closed, the
// grid left through its own control.
class PullSession {
  public:
    explicit PullSession(const SimulateOptions& options)
        : options_(options), game_(makeOptions(options)), menu_(game_.menu()) {
        const std::string n = std::to_string(options.wish);
        game_.frames(1);
        // The first-launch panel asks for a language; the report names items in English.
        // The selector takes the wish 0-based, as its buttons pass it.
        game_.click("FirstLaunchEn");
        menu_.ChangeWish(options.wish - 1);
        game_.frames(2);
        pullOne_ = buttonOf("PullOne_" + n);
        pullTen_ = buttonOf("PullTen_" + n);
        gridClose_ = &game_.object("GridClose");
    }

    void single() {
        topUp(1);
        pullOne_->click();
        gaps_.result(starsOnPanel());
        // The tap on the result: it runs the close the player's tap runs. (Between
        // frames the name block never finishes coming in, so the tap's guard is not
        // asked here.)
        menu_.CloseOneSummon();
        if (++sinceFrame_ == kSinglesPerFrame) {
            step(kBatchStep);
        }
    }

    void ten() {
        topUp(10);
        pullTen_->click();
        // The player skips the clip and then the reveal: the first result is on the
        // panel, the skip brings the other nine into the grid and shows it.
        menu_.SkipVideo();
        if (menu_.BlockNameLootAnimation->isPlaying()) {
            throw std::logic_error("the reveal is still coming in when the skip is pressed");
        }
        menu_.SkipCloseSummonCheck();
        if (!menu_.GetLootBgEndx10->isShown()) {
            throw std::logic_error("the skip did not end on the ten-pull grid");
        }
        for (int s = 0; s < 10; ++s) {
            gaps_.result(starsInCell(s));
        }
        // One frame with the grid up (the menu's grid reset of the thresholds runs in
        // it, and the delayed calls of the pull), long enough for the reveal animations
        // to end; then the grid is left by its button.
        step(kBatchStep);
        if (game_.engine().click(*gridClose_) != ClickResult::Clicked) {
            throw std::logic_error("the grid's close button did not take the tap");
        }
    }

    void finish() { step(kBatchStep); }

    Report report() {
        Report r;
        const WishRow& wish = wishRow(options_.wish);
        for (int c = 0; c < catalogue::kClassCount; ++c) {
            const catalogue::ItemClass cls = catalogue::kClasses[c];
            auto& counts = r.items[static_cast<std::size_t>(c)];
            for (int k = 1; k <= catalogue::itemCount(cls); ++k) {
                const std::int64_t n = menu_.*catalogue::counterField(cls, k);
                counts.push_back(n);
                r.results += n;
                r.byStars[static_cast<std::size_t>(5 - catalogue::stars(cls))] += n;
                if (wish.featuredItem == k && wish.featuredClass == cls) {
                    r.featured = n;
                }
            }
        }
        r.sortedGaps = gaps_.gaps;
        std::sort(r.sortedGaps.begin(), r.sortedGaps.end());
        if (!r.sortedGaps.empty()) {
            long double sum = 0;
            for (std::int64_t g : r.sortedGaps) {
                sum += static_cast<long double>(g);
            }
            r.meanGap = static_cast<double>(sum / static_cast<long double>(r.sortedGaps.size()));
        }
        return r;
    }

    // Five-stars as the panel and grid showed them, against the collection's own count.
    [[nodiscard]] std::int64_t fiveStarsSeen() const {
        return static_cast<std::int64_t>(gaps_.gaps.size());
    }

  private:
    static HeadlessOptions makeOptions(const SimulateOptions& options) {
        HeadlessOptions h;
        h.seed = options.seed;
        return h;
    }

    Button* buttonOf(const std::string& name) {
        SceneObject& o = game_.object(name);
        Button* b = o.get<Button>();
        if (b == nullptr || !o.isVisible() || !b->interactable()) {
            throw std::logic_error(name + " cannot be pressed after choosing the wish");
        }
        return b;
    }

    void topUp(int passes) {
        if (menu_.countBillets < passes) {
            menu_.countBillets = kTopUp;
        }
        if (options_.wish == 1 && menu_.countStartWarp < passes) {
            menu_.countStartWarp = kTopUp;
        }
    }

    // The engine's frame with the virtual clock moved on by `seconds` in one go.
    void step(double seconds) {
        game_.engine().frame(game_.now() + seconds);
        sinceFrame_ = 0;
    }

    [[nodiscard]] int starsOnPanel() const { return starsOf(menu_.StarsLoot->text()); }

    static int starsOf(const std::string& line) {
        if (line == kFiveStars) {
            return 5;
        }
        return line == kFourStars ? 4 : 3;
    }

    [[nodiscard]] int starsInCell(int s) const {
        const auto i = static_cast<std::size_t>(s);
        if (menu_.LootBookObjxten[i]->isShown()) {
            const Sprite* frame = menu_.LootBookObjxten_Image[i]->sprite();
            if (frame == menu_.LootBookObjxten_Sprites[2]) {
                return 5;
            }
            return frame == menu_.LootBookObjxten_Sprites[1] ? 4 : 3;
        }
        return menu_.LootHeroObjxten_Image[i]->sprite() == menu_.LootHeroObjxten_Sprites[1] ? 5 : 4;
    }

    SimulateOptions options_;
    HeadlessGame game_;
    MenuScript& menu_;
    Button* pullOne_ = nullptr;
    Button* pullTen_ = nullptr;
    SceneObject* gridClose_ = nullptr;
    GapStats gaps_;
    int sinceFrame_ = 0;
};

std::string itemKey(catalogue::ItemClass cls, int k) {
    return std::string(catalogue::classKey(cls)) + "_" + std::to_string(k);
}

nlohmann::json gapsJson(const Report& r) {
    if (r.sortedGaps.empty()) {
        return {{"mean", nullptr},
                {"median", nullptr},
                {"p90", nullptr},
                {"p99", nullptr},
                {"max", nullptr}};
    }
    // counts[k - 1]: how many gaps were k results long.
    std::vector<std::int64_t> counts(static_cast<std::size_t>(r.sortedGaps.back()), 0);
    for (std::int64_t g : r.sortedGaps) {
        ++counts[static_cast<std::size_t>(g - 1)];
    }
    return {{"mean", r.meanGap},
            {"median", percentile(r.sortedGaps, 0.5)},
            {"p90", percentile(r.sortedGaps, 0.9)},
            {"p99", percentile(r.sortedGaps, 0.99)},
            {"max", r.sortedGaps.back()},
            {"counts", std::move(counts)}};
}

void printJson(const SimulateOptions& o, const Report& r, std::ostream& out) {
    nlohmann::json items = nlohmann::json::object();
    for (int c = 0; c < catalogue::kClassCount; ++c) {
        const catalogue::ItemClass cls = catalogue::kClasses[c];
        for (int k = 1; k <= catalogue::itemCount(cls); ++k) {
            items[itemKey(cls, k)] = r.items[static_cast<std::size_t>(c)][k - 1];
        }
    }
    nlohmann::json j = {
        {"wish", o.wish},
        {"mode", o.tenPulls ? "ten" : "single"},
        {"pulls", o.pulls},
        {"results", r.results},
        {"rarity", {{"5", r.byStars[0]}, {"4", r.byStars[1]}, {"3", r.byStars[2]}}},
        {"featured", r.featured},
        {"items", std::move(items)},
        {"gaps", gapsJson(r)},
    };
    out << j.dump() << '\n';
}

std::string share(std::int64_t part, std::int64_t whole) {
    char text[32];
    const double pct =
        whole > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0;
    std::snprintf(text, sizeof text, "%7.3f %%", pct);
    return text;
}

void printTable(const SimulateOptions& o, const Report& r, std::ostream& out) {
    const WishRow& wish = wishRow(o.wish);
    out << "wish " << o.wish << ", " << (o.tenPulls ? "ten-pulls: " : "single pulls: ") << o.pulls
        << ", results revealed: " << r.results << "\n\n";
    out << "rarity      results      share\n";
    const char* names[3] = {"5 stars", "4 stars", "3 stars"};
    for (std::size_t i = 0; i < 3; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "%-9s %10lld  ", names[i],
                      static_cast<long long>(r.byStars[i]));
        out << line << share(r.byStars[i], r.results) << '\n';
    }
    out << '\n';
    if (wish.featuredItem != 0) {
        out << "featured (" << content::itemName(wish.featuredClass, wish.featuredItem, 2)
            << "): " << r.featured << " of " << r.byStars[0] << " five-stars,"
            << share(r.featured, r.byStars[0]) << "\n\n";
    } else {
        out << "featured: this wish has no featured item\n\n";
    }
    const nlohmann::json g = gapsJson(r);
    if (r.sortedGaps.empty()) {
        out << "results from one five-star to the next: no five-star result\n\n";
    } else {
        char line[160];
        std::snprintf(line, sizeof line,
                      "results from one five-star to the next: mean %.2f, median %lld, "
                      "90th %lld, 99th %lld, max %lld\n\n",
                      r.meanGap, static_cast<long long>(g["median"].get<std::int64_t>()),
                      static_cast<long long>(g["p90"].get<std::int64_t>()),
                      static_cast<long long>(g["p99"].get<std::int64_t>()),
                      static_cast<long long>(g["max"].get<std::int64_t>()));
        out << line;
    }
    out << "item       count  name\n";
    for (int c = 0; c < catalogue::kClassCount; ++c) {
        const catalogue::ItemClass cls = catalogue::kClasses[c];
        for (int k = 1; k <= catalogue::itemCount(cls); ++k) {
            char line[64];
            std::snprintf(line, sizeof line, "%-9s %7lld  ", itemKey(cls, k).c_str(),
                          static_cast<long long>(r.items[static_cast<std::size_t>(c)][k - 1]));
            out << line << content::itemName(cls, k, 2) << '\n';
        }
    }
}

}  // namespace

std::string simulateUsage() {
    return "usage: wishwell simulate --wish K --mode single|ten --pulls N [--seed S] [--json]\n"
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
           "  --json     one JSON object with the keys wish, mode, pulls, results, rarity,\n"
           "             featured, items (card3_K, card4_K, hero4_K, hero5_K, card5_K) and\n"
           "             gaps (mean, median, p90, p99, max; null without a five-star; and\n"
           "             counts, whose entry k - 1 is the number of gaps k results long)\n";
}

ParsedSimulate parseSimulateOptions(const std::vector<std::string>& args) {
    ParsedSimulate parsed;
    SimulateOptions& o = parsed.options;
    bool haveWish = false;
    bool haveMode = false;
    bool havePulls = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                parsed.error = a + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "-h" || a == "--help") {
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
    if (!o.help && (!haveWish || !haveMode || !havePulls)) {
        parsed.error = "simulate needs --wish, --mode and --pulls";
    }
    return parsed;
}

int runSimulate(const SimulateOptions& options, std::ostream& out, std::ostream& progress) {
    PullSession session(options);
    const bool showProgress =
        options.pulls >= (options.tenPulls ? kProgressTens : kProgressSingles);
    const std::int64_t tick = std::max<std::int64_t>(options.pulls / 100, 1);
    for (std::int64_t p = 1; p <= options.pulls; ++p) {
        if (options.tenPulls) {
            session.ten();
        } else {
            session.single();
        }
        if (showProgress && (p % tick == 0 || p == options.pulls)) {
            progress << "\rsimulate: " << p << " of " << options.pulls << " pulls" << std::flush;
        }
    }
    if (showProgress) {
        progress << '\n';
    }
    session.finish();
    const Report report = session.report();

    // The collection and the screens must tell the same story.
    const std::int64_t expected = options.tenPulls ? options.pulls * 10 : options.pulls;
    if (report.results != expected || report.byStars[0] != session.fiveStarsSeen()) {
        progress << "wishwell simulate: the collection counted " << report.results
                 << " results and " << report.byStars[0] << " five-stars, the screens showed "
                 << expected << " and " << session.fiveStarsSeen() << "\n";
        return 1;
    }
    if (options.json) {
        printJson(options, report, out);
    } else {
        printTable(options, report, out);
    }
    return 0;
}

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
    try {
        return runSimulate(parsed.options, out, err);
    } catch (const std::exception& e) {
        err << "wishwell simulate: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace ww
