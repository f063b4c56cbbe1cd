// The report printed: one JSON object with stable keys, or a table with the item names.
#include "app/simulate_output.h"

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "content/item_names.h"
#include "presentation/item_catalogue.h"
#include "warp/wish_table.h"

namespace ww {
namespace {

// Prints a finished report as JSON or as a table, with the same item keys in both. The catalogue's
// class list and item counts drive both item loops, so the report's item vectors must hold at
// least that many entries. The gap figures are gathered in one helper, which also covers a run
// without a five-star; the table reads its median, percentiles and maximum back from that helper's
// JSON.
std::string itemKey(catalogue::ItemClass cls, int k) {
    return std::string(catalogue::classKey(cls)) + "_" + std::to_string(k);
}

nlohmann::json gapsJson(const Report& r) {
    // The rank statistics need at least one gap, so an empty histogram gets nulls under the same
    // keys. There is no "counts" key in this case.
    if (r.gaps.empty()) {
        return {{"mean", nullptr},
                {"median", nullptr},
                {"p90", nullptr},
                {"p99", nullptr},
                {"max", nullptr}};
    }
    return {{"mean", r.gaps.mean()},         {"median", r.gaps.percentile(0.5)},
            {"p90", r.gaps.percentile(0.9)}, {"p99", r.gaps.percentile(0.99)},
            {"max", r.gaps.max()},           {"counts", r.gaps.byLength()}};
}

}  // namespace

void printJson(const SimulateOptions& o, const Report& r, std::ostream& out) {
    nlohmann::json items = nlohmann::json::object();
    for (int c = 0; c < catalogue::kClassCount; ++c) {
        const catalogue::ItemClass cls = catalogue::kClasses[c];
        for (int k = 1; k <= catalogue::itemCount(cls); ++k) {
            // Items are numbered from 1 but stored from 0: the count of item 3 is at index 2.
            items[itemKey(cls, k)] = r.items[static_cast<std::size_t>(c)][k - 1];
        }
    }
    // A braced list of pairs that each start with a string becomes a JSON object. byStars runs
    // from five stars down, so index 0 goes under "5" and index 2 under "3".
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

// A zero whole gives 0 % instead of a division by zero; the featured line meets this case when no
// five-star came up. For 3 of 160 the result is 1.875, padded to seven characters so that the
// column lines up.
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
        // The cast makes the argument match %lld on platforms where std::int64_t is not long long.
        std::snprintf(line, sizeof line, "%-9s %10lld  ", names[i],
                      static_cast<long long>(r.byStars[i]));
        out << line << share(r.byStars[i], r.results) << '\n';
    }
    out << '\n';
    // A featuredItem of 0 means the wish has none. The share is taken of the five-stars, not of
    // all results.
    if (wish.featuredItem != 0) {
        out << "featured (" << content::itemName(wish.featuredClass, wish.featuredItem, 2)
            << "): " << r.featured << " of " << r.byStars[0] << " five-stars,"
            << share(r.featured, r.byStars[0]) << "\n\n";
    } else {
        out << "featured: this wish has no featured item\n\n";
    }
    // The values are null when there are no gaps, and reading a null as an integer throws, so the
    // get calls below stay in the non-empty branch.
    const nlohmann::json g = gapsJson(r);
    if (r.gaps.empty()) {
        out << "results from one five-star to the next: no five-star result\n\n";
    } else {
        char line[160];
        std::snprintf(line, sizeof line,
                      "results from one five-star to the next: mean %.2f, median %lld, "
                      "90th %lld, 99th %lld, max %lld\n\n",
                      r.gaps.mean(), static_cast<long long>(g["median"].get<std::int64_t>()),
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

}  // namespace ww
