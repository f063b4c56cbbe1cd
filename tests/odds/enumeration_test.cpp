// The odds against every roll sequence played through the real pulls: each draw of the
// scripted random source is answered by the enumeration, one run per sequence, and the
// chances of the sequences are summed. Rolls are grouped into the classes that the
// thresholds they can be held against cut them into, each class standing for its rolls
// with their number as weight; the items of a draw are enumerated value by value.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "headless/headless_game.h"
#include "odds/wish_odds.h"
#include "presentation/item_catalogue.h"
#include "presentation/star_line.h"
#include "state/menu_script.h"
#include "warp/roll_classifier.h"
#include "warp/wish_table.h"

namespace ww::testing {
namespace {

using odds::Mode;
constexpr double kExact = 1e-12;

using TenPull = void (MenuScript::*)();
constexpr std::array<TenPull, kWishCount> kTenPulls{
    &MenuScript::Summon_x10,   &MenuScript::Summon_x10_2, &MenuScript::Summon_x10_3,
    &MenuScript::Summon_x10_4, &MenuScript::Summon_x10_5, &MenuScript::Summon_x10_6,
    &MenuScript::Summon_x10_7, &MenuScript::Summon_x10_8};

// One answer to a draw, standing for `chance` of its outcomes.
struct Branch {
    int value;
    double chance;
};

// Walks every path of answers, depth first: a run follows the choices made so far and
// meets new draws with their first branch; next() moves on to the following path.
class Paths {
  public:
    template <class Branches>
    int answer(int minInclusive, int maxExclusive, Branches branches) {
        if (depth_ == open_.size()) {
            open_.push_back({branches(minInclusive, maxExclusive), 0});
        }
        const auto& [list, chosen] = open_[depth_++];
        weight_ *= list[chosen].chance;
        return list[chosen].value;
    }
    // Before a run.
    void begin() {
        depth_ = 0;
        weight_ = 1.0;
    }
    [[nodiscard]] double weight() const { return weight_; }
    bool next() {
        open_.resize(depth_);
        while (!open_.empty()) {
            auto& [list, chosen] = open_.back();
            if (++chosen < list.size()) {
                return true;
            }
            open_.pop_back();
        }
        return false;
    }

  private:
    std::vector<std::pair<std::vector<Branch>, std::size_t>> open_;
    std::size_t depth_ = 0;
    double weight_ = 1.0;
};

// The rolls 0..999 cut after each of `cuts`; each class answered by its last roll, so the
// rolls at the edges of the ranges are the ones played.
std::vector<Branch> rollClasses(std::vector<int> cuts) {
    cuts.push_back(roll::kRollCount - 1);
    std::sort(cuts.begin(), cuts.end());
    std::vector<Branch> classes;
    int first = 0;
    for (int cut : cuts) {
        if (cut < first || cut >= roll::kRollCount) {
            continue;
        }
        classes.push_back({cut, static_cast<double>(cut - first + 1) / roll::kRollCount});
        first = cut + 1;
    }
    return classes;
}

std::vector<Branch> everyValue(int minInclusive, int maxExclusive) {
    std::vector<Branch> all;
    const double each = 1.0 / (maxExclusive - minInclusive);
    for (int v = minInclusive; v < maxExclusive; ++v) {
        all.push_back({v, each});
    }
    return all;
}

class Enumeration : public ::testing::Test {
  protected:
    HeadlessGame game;

    void SetUp() override {
        game.frames(1);
        ASSERT_EQ(game.click("FirstLaunchEn"), ClickResult::Clicked);
        game.frames(1);
    }
    MenuScript& menu() { return game.menu(); }

    // The state a run starts from; the collection is left to grow, nothing reads it.
    void startFrom(int wish, int five, int wishPulls) {
        MenuScript& m = menu();
        m.garantFiveStar = five;
        m.garantFoStar = five + 1;
        m.*wishRow(wish).pulls = wishPulls;
        m.maxDropRare = 0;
        m.countBillets = 1'000'000;
        m.countStartWarp = 1'000'000;
        m.GetLootBgEndx10->setShown(false);
        game.random().clearQueue();
        game.random().clearFault();
    }

    std::map<std::pair<catalogue::ItemClass, int>, int> collection() {
        std::map<std::pair<catalogue::ItemClass, int>, int> all;
        for (catalogue::ItemClass cls : catalogue::kClasses) {
            for (int k = 1; k <= catalogue::itemCount(cls); ++k) {
                all[{cls, k}] = menu().*catalogue::counterField(cls, k);
            }
        }
        return all;
    }
    // The item whose counter grew by one since `before`; it must be the only change.
    std::pair<catalogue::ItemClass, int> grown(
        const std::map<std::pair<catalogue::ItemClass, int>, int>& before) {
        std::pair<catalogue::ItemClass, int> item{catalogue::ItemClass::Card3, 0};
        int changes = 0;
        for (const auto& [key, count] : collection()) {
            const int d = count - before.at(key);
            if (d != 0) {
                EXPECT_EQ(d, 1);
                item = key;
                ++changes;
            }
        }
        EXPECT_EQ(changes, 1);
        return item;
    }
    int fiveStarsCounted() {
        int n = 0;
        for (catalogue::ItemClass cls :
             {catalogue::ItemClass::Hero5, catalogue::ItemClass::Card5}) {
            for (int k = 1; k <= catalogue::itemCount(cls); ++k) {
                n += menu().*catalogue::counterField(cls, k);
            }
        }
        return n;
    }
};

// ---------------------------------------------------------------------------------------
// Items: one result of each rarity, every value of every draw of the pools.

struct ItemCase {
    int wish;
    Mode mode;
};

class ItemEnumeration : public Enumeration, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(ItemEnumeration, EveryItemShareIsTheDrawsOwn) {
    const auto [wish, mode] = GetParam();
    const WishRow& row = wishRow(wish);
    const bool ten = mode == Mode::Ten;
    const odds::RarityItems expected = odds::itemShares(row, ten);
    struct Rarity {
        int roll;  // a roll of that rarity against the resting thresholds (7 and 8 on a single)
        const std::vector<odds::ItemShare>* shares;
    };
    const Rarity rarities[] = {{0, &expected.five}, {30, &expected.four}, {999, &expected.three}};
    for (const Rarity& rarity : rarities) {
        Paths paths;
        game.random().answerUnqueued(
            [&](int lo, int hi) { return paths.answer(lo, hi, everyValue); });
        std::map<std::pair<catalogue::ItemClass, int>, double> found;
        double total = 0.0;
        do {
            startFrom(wish, roll::kRestFive, 0);
            paths.begin();
            const auto before = collection();
            if (ten) {
                menu().randomDrop_First[0] = rarity.roll;
                menu().summonTenIndex = 0;
                menu().Summon(row.tenStep());
            } else {
                game.random().queue(rarity.roll);
                menu().Summon(row.singleStep());
                menu().CloseOneSummon();
            }
            ASSERT_FALSE(game.random().fault().has_value()) << *game.random().fault();
            found[grown(before)] += paths.weight();
            total += paths.weight();
        } while (paths.next());
        game.random().answerUnqueued({});

        EXPECT_NEAR(total, 1.0, kExact);
        std::map<std::pair<catalogue::ItemClass, int>, double> odds;
        for (const odds::ItemShare& s : *rarity.shares) {
            odds[{s.itemClass, s.item}] = s.share;
        }
        ASSERT_EQ(found.size(), odds.size()) << "roll " << rarity.roll;
        for (const auto& [item, share] : found) {
            ASSERT_TRUE(odds.count(item)) << catalogue::counterName(item.first, item.second);
            EXPECT_NEAR(share, odds[item], kExact)
                << catalogue::counterName(item.first, item.second);
        }
    }
}

std::vector<ItemCase> everyWishAndMode() {
    std::vector<ItemCase> cases;
    for (int wish = 1; wish <= kWishCount; ++wish) {
        cases.push_back({wish, Mode::Single});
        cases.push_back({wish, Mode::Ten});
    }
    return cases;
}

std::string caseName(int wish, Mode mode) {
    return "Wish" + std::to_string(wish) + (mode == Mode::Single ? "Single" : "Ten");
}

INSTANTIATE_TEST_SUITE_P(Pools, ItemEnumeration, ::testing::ValuesIn(everyWishAndMode()),
                         [](const ::testing::TestParamInfo<ItemCase>& info) {
                             return caseName(info.param.wish, info.param.mode);
                         });

// ---------------------------------------------------------------------------------------
// Sequences: the first pulls from a state, every roll of every pull.

struct SequenceCase {
    int wish;
    Mode mode;
    int five;       // garantFiveStar at the start
    int wishPulls;  // the wish's counter at the start
};

class SequenceEnumeration : public Enumeration, public ::testing::WithParamInterface<SequenceCase> {
  protected:
    // Single pulls: the roll is held against the thresholds as they stand when it is drawn
    // and against the end of the four-star range, and nothing keeps it. A ten-pull's rolls
    // are held against the threshold before the batch, the capped one it may jump to and
    // the resting one the grid resets to; whether a roll above all of them is four- or
    // three-star picks the clip and the item but moves no threshold, so those rolls are
    // one class. Every other draw picks an item or draws a guarantee's roll from a range
    // that lies inside one class: its first value stands for all.
    std::vector<Branch> branches(Mode mode, int lo, int hi) {
        if (lo != 0 || hi != roll::kRollCount) {
            return {{lo, 1.0}};
        }
        const MenuScript& m = menu();
        if (mode == Mode::Single) {
            return rollClasses({m.garantFiveStar, m.garantFoStar - 1, roll::kLastFourStarRoll});
        }
        return rollClasses({m.garantFiveStar, roll::kCapFive, roll::kRestFive});
    }
};

TEST_P(SequenceEnumeration, FirstPullsMatchTheOdds) {
    const SequenceCase c = GetParam();
    const WishRow& row = wishRow(c.wish);
    const bool ten = c.mode == Mode::Ten;
    const int results = ten ? kTenPullResults : 6;
    const odds::PityState state{
        .garantFiveStar = c.five, .garantFoStar = c.five + 1, .wishPulls = c.wishPulls};
    const odds::WishOdds expected = odds::wishOdds(c.wish, state);
    const odds::ModeOdds& mode = ten ? expected.ten : expected.single;
    // Which five-star is the featured item comes from coins of its own (checked value by
    // value above): with k five-stars the featured item is missed with (1 - share)^k.
    const double share = mode.featuredShare.value_or(0.0);

    Paths paths;
    game.random().answerUnqueued([&](int lo, int hi) {
        return paths.answer(lo, hi, [&](int a, int b) { return branches(c.mode, a, b); });
    });
    std::vector<double> five(results, 0.0);
    std::vector<double> featured(results, 0.0);
    std::array<double, 3> firstRarity{};  // single pulls: five, four, three
    double total = 0.0;
    long sequences = 0;
    do {
        startFrom(c.wish, c.five, c.wishPulls);
        paths.begin();
        std::vector<int> fivesBy(results, 0);
        std::size_t firstStars = 0;
        int counted = fiveStarsCounted();
        auto seen = [&](int n) {
            const int now = fiveStarsCounted();
            fivesBy[n] = (n > 0 ? fivesBy[n - 1] : 0) + (now - counted);
            counted = now;
        };
        if (ten) {
            (menu().*kTenPulls.at(static_cast<std::size_t>(c.wish - 1)))();
            seen(0);
            for (int n = 1; n < results; ++n) {
                menu().CloseOneSummon();
                seen(n);
            }
            menu().CloseOneSummon();
            ASSERT_TRUE(menu().GetLootBgEndx10->isShown());
        } else {
            for (int n = 0; n < results; ++n) {
                menu().Summon(row.singleStep());
                seen(n);
                if (n == 0) {
                    const bool four = menu().StarsLoot->text() == kFourStars;
                    firstStars = fivesBy[0] == 1 ? 0 : (four ? 1 : 2);
                }
                menu().CloseOneSummon();
            }
        }
        ASSERT_FALSE(game.random().fault().has_value()) << *game.random().fault();
        for (int n = 0; n < results; ++n) {
            five[n] += fivesBy[n] > 0 ? paths.weight() : 0.0;
            featured[n] += paths.weight() * (1.0 - std::pow(1.0 - share, fivesBy[n]));
        }
        firstRarity[firstStars] += ten ? 0.0 : paths.weight();
        total += paths.weight();
        ++sequences;
    } while (paths.next());
    game.random().answerUnqueued({});

    EXPECT_NEAR(total, 1.0, kExact) << sequences << " sequences";
    for (int n = 0; n < results; ++n) {
        EXPECT_NEAR(five[n], mode.fiveStar.within[n], kExact) << "within " << n + 1 << " pulls";
        if (mode.featured) {
            EXPECT_NEAR(featured[n], mode.featured->within[n], kExact)
                << "featured within " << n + 1 << " pulls";
        }
    }
    if (ten) {
        EXPECT_NEAR(five[kTenPullResults - 1], expected.nextTenFive, kExact);
    } else {
        EXPECT_NEAR(firstRarity[0], expected.nextSingle.five, kExact);
        EXPECT_NEAR(firstRarity[1], expected.nextSingle.four, kExact);
        EXPECT_NEAR(firstRarity[2], expected.nextSingle.three, kExact);
    }
}

std::vector<SequenceCase> sequenceCases() {
    std::vector<SequenceCase> cases;
    for (int wish = 1; wish <= kWishCount; ++wish) {
        for (int five : {roll::kRestFive, 11, roll::kCapFive}) {
            cases.push_back({wish, Mode::Single, five, 0});
        }
        for (int five : {roll::kRestFive, roll::kCapFive}) {
            cases.push_back({wish, Mode::Ten, five, 0});
        }
    }
    // The ten-pull that brings wish 1's guarantee.
    cases.push_back({1, Mode::Ten, roll::kRestFive, kGuaranteePulls - kTenPullResults});
    cases.push_back({1, Mode::Ten, roll::kCapFive, kGuaranteePulls - kTenPullResults + 7});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Rolls, SequenceEnumeration, ::testing::ValuesIn(sequenceCases()),
                         [](const ::testing::TestParamInfo<SequenceCase>& info) {
                             const SequenceCase& c = info.param;
                             return caseName(c.wish, c.mode) + "From" + std::to_string(c.five) +
                                    "Pulls" + std::to_string(c.wishPulls);
                         });

}  // namespace
}  // namespace ww::testing
