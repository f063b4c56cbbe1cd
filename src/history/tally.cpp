// Folding results into per-wish sums, and those sums to and from the stored text.
#include "history/tally.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "warp/wish_table.h"

namespace ww::history {

// Books results into sums that can be joined and stored. Tally::add takes the star count from
// here, the costs and featured item from the wish's row, and the chances from singlePullChances;
// merge joins two tallies without going back to their results. toJson and fromJson share one table
// of keys, so the integer sums are written and read under the same names.
int starsOf(ItemClass itemClass) {
    switch (itemClass) {
        case ItemClass::Card3:
            return 3;
        case ItemClass::Card4:
        case ItemClass::Hero4:
            return 4;
        case ItemClass::Hero5:
        case ItemClass::Card5:
            return 5;
    }
    // Reached only by a value the switch does not name; 3 keeps `stars - 3` a valid index in
    // Tally::add.
    return 3;
}

// Leaves `chances` untouched when it returns false.
bool singlePullChances(int five, int four, std::array<double, 3>& chances) {
    // Rolls are 0..999: five stars up to the first threshold, four from the second to 51.
    if (four != five + 1 || five < 0 || five > 50) {
        return false;
    }
    // Thresholds 6 and 7 give 0.007 and 0.045. The two always share 52 of the 1000 rolls, which is
    // why the three-star chance is constant.
    chances[2] = (five + 1) / 1000.0;
    chances[1] = (52 - four) / 1000.0;
    chances[0] = 948 / 1000.0;
    return true;
}

void Tally::add(const PullResult& r) {
    const WishRow& row = wishRow(r.wish);
    ++results;
    // A pull's cost is booked once, on its first result; the other results of a ten-pull add only
    // to the counts by rarity and the gaps.
    if (r.pullStart) {
        if (r.tenPull) {
            ++tenPulls;
            passes += row.tenPullPasses;
            attempts += row.tenPullAttempts;
        } else {
            ++singlePulls;
            passes += 1;
            // A single pull costs an attempt only on a wish whose ten-pull costs attempts.
            attempts += row.tenPullAttempts > 0 ? 1 : 0;
        }
    }
    const int stars = starsOf(r.itemClass);
    ++byStars[static_cast<std::size_t>(stars - 3)];
    if (stars == 5) {
        if (row.featuredItem != 0) {
            ++fiveStarsWithFeature;
            // Item numbers start again in each class, so the class must match too.
            if (r.itemClass == row.featuredClass && r.item == row.featuredItem) {
                ++featuredWins;
            }
        }
        // This five-star is already counted, so 1 means it is the first and sets gapMin outright;
        // the initial 0 would otherwise win every comparison. Pities 60, 20, 75 end with shortest
        // 20, longest 75 and sum 155.
        const std::int64_t fives = byStars[2];
        gapMin = fives == 1 ? r.pity : std::min<std::int64_t>(gapMin, r.pity);
        gapMax = std::max<std::int64_t>(gapMax, r.pity);
        gapSum += r.pity;
    }
    std::array<double, 3> chance{};
    if (!r.tenPull && singlePullChances(r.fiveStarThreshold, r.fourStarThreshold, chance)) {
        ++checkedPulls;
        ++checkedGot[static_cast<std::size_t>(stars - 3)];
        for (std::size_t i = 0; i < 3; ++i) {
            checkedChance[i] += chance[i];
            // The variance of one yes-or-no outcome, p(1 - p): 0.007 adds 0.006951. selfCheck
            // takes the root of the sum for its range.
            checkedVariance[i] += chance[i] * (1.0 - chance[i]);
        }
    }
}

void Tally::merge(const Tally& o) {
    // Must come before the counts are added: byStars[2] still tells whether this side had a
    // five-star. A side without one holds gapMin 0, which must not count as a gap.
    if (o.byStars[2] > 0) {
        gapMin = byStars[2] == 0 ? o.gapMin : std::min(gapMin, o.gapMin);
        gapMax = std::max(gapMax, o.gapMax);
    }
    results += o.results;
    singlePulls += o.singlePulls;
    tenPulls += o.tenPulls;
    passes += o.passes;
    attempts += o.attempts;
    fiveStarsWithFeature += o.fiveStarsWithFeature;
    featuredWins += o.featuredWins;
    gapSum += o.gapSum;
    checkedPulls += o.checkedPulls;
    for (std::size_t i = 0; i < 3; ++i) {
        byStars[i] += o.byStars[i];
        checkedGot[i] += o.checkedGot[i];
        checkedChance[i] += o.checkedChance[i];
        checkedVariance[i] += o.checkedVariance[i];
    }
}

namespace {

// Every integer member with its key, once, for both directions.
struct CountKey {
    const char* key;
    std::int64_t Tally::*field;
};
// A new integer member needs an entry here to be stored. Adding or renaming a key makes fromJson
// refuse texts written before, as it wants exactly these keys and the four arrays.
constexpr CountKey kCounts[] = {
    {"results", &Tally::results},
    {"singlePulls", &Tally::singlePulls},
    {"tenPulls", &Tally::tenPulls},
    {"passes", &Tally::passes},
    {"attempts", &Tally::attempts},
    {"fiveStarsWithFeature", &Tally::fiveStarsWithFeature},
    {"featuredWins", &Tally::featuredWins},
    {"gapSum", &Tally::gapSum},
    {"gapMin", &Tally::gapMin},
    {"gapMax", &Tally::gapMax},
    {"checkedPulls", &Tally::checkedPulls},
};

bool readCounts(const nlohmann::json& j, const char* key, std::array<std::int64_t, 3>& out) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 3) {
        return false;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& v = (*it)[i];
        if (!v.is_number_integer() || v.get<std::int64_t>() < 0) {
            return false;
        }
        out[i] = v.get<std::int64_t>();
    }
    return true;
}

bool readSums(const nlohmann::json& j, const char* key, std::array<double, 3>& out) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 3) {
        return false;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& v = (*it)[i];
        // Written as a negated comparison so that NaN fails as well; the upper bound also keeps
        // out infinity.
        if (!v.is_number() || !(v.get<double>() >= 0.0) || v.get<double>() > 1e15) {
            return false;
        }
        out[i] = v.get<double>();
    }
    return true;
}

}  // namespace

nlohmann::json toJson(const Tally& t) {
    nlohmann::json j = nlohmann::json::object();
    for (const CountKey& c : kCounts) {
        j[c.key] = t.*c.field;
    }
    j["byStars"] = t.byStars;
    j["checkedGot"] = t.checkedGot;
    j["checkedChance"] = t.checkedChance;
    j["checkedVariance"] = t.checkedVariance;
    return j;
}

bool fromJson(const nlohmann::json& j, Tally& out) {
    // With the size fixed and each expected key required below, an unknown key is refused too.
    if (!j.is_object() || j.size() != std::size(kCounts) + 4) {
        return false;
    }
    // Filled apart from `out`, which so keeps its old value when a later field fails.
    Tally t;
    for (const CountKey& c : kCounts) {
        const auto it = j.find(c.key);
        if (it == j.end() || !it->is_number_integer() || it->get<std::int64_t>() < 0) {
            return false;
        }
        t.*c.field = it->get<std::int64_t>();
    }
    if (!readCounts(j, "byStars", t.byStars) || !readCounts(j, "checkedGot", t.checkedGot) ||
        !readSums(j, "checkedChance", t.checkedChance) ||
        !readSums(j, "checkedVariance", t.checkedVariance)) {
        return false;
    }
    out = t;
    return true;
}

}  // namespace ww::history
