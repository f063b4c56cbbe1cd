// The stored text of the history: every value comes back, the oldest results go into the
// sums at the bound, and a text that is not ours in any way is refused with a reason.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "history/pull_history.h"
#include "history/result_codec.h"

namespace ww::history {
namespace {

// Checks that a history written as text and parsed back is equal to the one that was written, and
// that damaged text is refused with the expected reason. Nearly every history here is fed by
// result(i), which derives each field from i alone, so two histories given the same numbers must
// end up equal. The remainders differ from field to field, so the values vary in many
// combinations: result(12) is a ten-pull on wish 5 with item 3 and thresholds 7 and 8. The pity is
// left unset.
PullResult result(int i) {
    PullResult r;
    r.time = 1798761600 + i * 7;
    r.wish = 1 + i % 8;
    r.tenPull = i % 3 == 0;
    r.pullStart = i % 3 != 1;
    r.itemClass = static_cast<ItemClass>(i % 5);
    r.item = 1 + i % 10;
    r.fiveStarThreshold = 6 + i % 11;
    r.fourStarThreshold = r.fiveStarThreshold + 1;
    return r;
}

TEST(HistoryText, ExtremeValuesComeBackExactly) {
    PullHistory h;
    PullResult r;
    const int lo = std::numeric_limits<int>::min();
    const int hi = std::numeric_limits<int>::max();
    // Neighbouring entries are as far apart as their types allow: the time goes from the largest
    // 64-bit value to the smallest, and the two thresholds of one result span the whole int range.
    // Such differences do not fit the signed type itself, yet the values must come back exactly.
    for (const auto& [time, five, four] : std::vector<std::tuple<std::int64_t, int, int>>{
             {0, 6, 7},
             {std::numeric_limits<std::int64_t>::max(), lo, hi},
             {std::numeric_limits<std::int64_t>::min(), hi, lo},
             {-1, -1, 0},
             {1798761600, 16, 17}}) {
        r.time = time;
        r.fiveStarThreshold = five;
        r.fourStarThreshold = four;
        r.itemClass = ItemClass::Hero4;
        r.item = 13;
        r.wish = 8;
        h.add(r);
    }
    const auto back = PullHistory::parse(h.serialise());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, h);
}

TEST(HistoryText, PastTheBoundTheOldestResultsLiveOnInTheSums) {
    PullHistory h;
    Tally all;
    // With 2500 results more than the bound, exactly results 0 to 2499 are let go, so the oldest
    // one kept is result(2500), while the total still counts all n.
    const int n = static_cast<int>(PullHistory::kCapacity) + 2500;
    for (int i = 0; i < n; ++i) {
        h.add(result(i));
    }
    ASSERT_EQ(h.results().size(), PullHistory::kCapacity);
    EXPECT_EQ(h.results().front().time, result(2500).time);
    EXPECT_EQ(h.total(), n);
    // The sums of the let-go results equal those of the first 2500 results.
    Tally gone;
    // The sums are kept in several tallies, merged here into one so that they can be compared with
    // a single tally of the same results.
    for (const Tally& t : h.earlier()) {
        gone.merge(t);
    }
    // The first 2500 results pass through a history of their own instead of going straight into
    // the tally, because result() sets no pity. Their number is under the bound, so all of them
    // are still in results().
    PullHistory first;
    for (int i = 0; i < 2500; ++i) {
        first.add(result(i));
    }
    for (const PullResult& r : first.results()) {
        all.add(r);
    }
    // The chance sums were added in another order: equal up to rounding.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(gone.checkedChance[i], all.checkedChance[i], 1e-9);
        EXPECT_NEAR(gone.checkedVariance[i], all.checkedVariance[i], 1e-9);
    }
    // The rounded sums have just been compared with a tolerance; copying them over lets the exact
    // comparison below cover every other field.
    gone.checkedChance = all.checkedChance;
    gone.checkedVariance = all.checkedVariance;
    EXPECT_EQ(gone, all);

    const std::string text = h.serialise();
    EXPECT_LT(text.size(), 1200U * 1024U) << "a full history stays near a megabyte";
    const auto back = PullHistory::parse(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, h);
    // And it goes on from there as the original does.
    PullHistory a = h;
    PullHistory b = *back;
    a.add(result(n));
    b.add(result(n));
    EXPECT_EQ(a, b);
}

TEST(HistoryText, ATextWithResultsAheadIsTheTextOfTheHistoryTheyWouldMake) {
    // Ten more results (five-stars among them, so the pity restarts) on histories short,
    // just under the bound, at it and past it.
    std::vector<PullResult> more;
    for (int i = 0; i < 10; ++i) {
        // Ten results in a row go through the five item classes twice, and their times lie after
        // those of the results already in the history.
        more.push_back(result(3000000 + i));
    }
    const int cap = static_cast<int>(PullHistory::kCapacity);
    PullHistory h;
    // Kept across the sizes, so each round extends the history of the round before; the sizes
    // therefore have to rise.
    int added = 0;
    // With ten more results, cap - 4 pushes 6 into the sums and cap pushes all 10, while cap + 33
    // starts with 33 there already.
    for (int size : {0, 7, cap - 4, cap, cap + 33}) {
        SCOPED_TRACE("history of " + std::to_string(size));
        for (; added < size; ++added) {
            h.add(result(added));
        }
        const PullHistory before = h;
        PullHistory grown = h;
        for (const PullResult& r : more) {
            grown.add(r);
        }
        // serialiseWith must give the same text, character for character, as really adding the
        // results, and with nothing to add it must equal serialise().
        EXPECT_EQ(h.serialiseWith(more), grown.serialise());
        EXPECT_EQ(h, before) << "the history itself is left alone";
        EXPECT_EQ(h.serialiseWith({}), h.serialise());
    }
}

TEST(HistoryText, TextsThatAreNotOursAreRefusedWithAReason) {
    PullHistory h;
    h.add(result(1));
    h.add(result(2));
    const std::string good = h.serialise();
    // Swaps one piece of a good text. If the piece is not there, find returns npos and replace
    // throws, so a change of the format stops the test instead of leaving a case that alters
    // nothing.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    std::string badDigit = good;
    // The third character from the end lies inside the packed results, before the closing quote
    // and brace, so the text is still valid JSON and the fault shows up when the result is read.
    badDigit[badDigit.size() - 3] = '!';
    struct Case {
        std::string text;
        std::string why;
    };
    // The reasons also fix the order of the checks. Five megabytes of spaces are refused for size
    // before any parsing, the version is judged before the set of keys, and a count above the
    // bound is refused before the results are read. The nested brackets stay under the size limit
    // and must fail as a plain non-object.
    const std::vector<Case> cases = {
        {"", "the history is not a JSON object"},
        {"[1,2]", "the history is not a JSON object"},
        {good.substr(0, good.size() - 3), "the history is not a JSON object"},
        {R"({"results":""})", "the history has no version"},
        {replaced(R"("version":1)", R"("version":"1")"), "the history has no version"},
        {replaced(R"("version":1)", R"("version":2)"),
         "the history was written by a newer version of the game"},
        {replaced(R"("version":1)", R"("version":0)"),
         "the history has a version this game does not know"},
        {replaced(R"("version":1)", R"("version":1,"extra":true)"),
         "the history does not have exactly the keys it should"},
        {replaced(R"("count":2)", R"("count":-2)"),
         "a value of the history is missing or of the wrong type"},
        {replaced(R"("before":)", R"("before":"x","b":)"),
         "the history does not have exactly the keys it should"},
        {replaced(R"("count":2)", R"("count":3)"), "a result of the history is damaged"},
        {replaced(R"("count":2)", R"("count":1)"),
         "the history holds more than its count of results"},
        {replaced(R"("count":2)", R"("count":100001)"),
         "the history holds more results than it ever keeps"},
        {replaced(R"("sinceFiveStar":)", R"("sinceFiveStar":-)"),
         "the count of results since the last five-star is out of range"},
        {replaced(R"("passes":0)", R"("passes":-4)"), "the sums of earlier results are damaged"},
        {replaced(R"("byStars":[0,0,0])", R"("byStars":[[[[0]]],0,0])"),
         "the sums of earlier results are damaged"},
        {replaced(R"("checkedChance":[0.0,0.0,0.0])", R"("checkedChance":[1e300,0.0,0.0])"),
         "the sums of earlier results are damaged"},
        {badDigit, "a result of the history is damaged"},
        {std::string(5 * 1024 * 1024, ' '), "the history is far larger than any of ours"},
        {std::string(100000, '[') + std::string(100000, ']'), "the history is not a JSON object"},
    };
    for (const Case& c : cases) {
        std::string why;
        // Cutting the text to 80 characters keeps a failure message readable for the cases that
        // are megabytes long.
        EXPECT_FALSE(PullHistory::parse(c.text, &why).has_value()) << c.text.substr(0, 80);
        EXPECT_EQ(why, c.why) << c.text.substr(0, 80);
    }
}

TEST(HistoryText, OutOfRangeFieldsInAPackedResultAreRefused) {
    // Each packed number is its base-32 digits, lowest first; 'A'..'f' end a number.
    struct Case {
        const char* packed;
        const char* what;
    };
    // Step 0 ('A'); the kind (wish, pull, item: 'Q'); five-star threshold 6 ('M', zig-zagged
    // 12); step to the four-star threshold 1 ('C'); pity 1 ('B').
    const std::vector<Case> cases = {
        {"AQMCB", "the good one"},  // wish 1, single, first of its pull, Card3 item 1
        {"AwoFMCB", "item 22 of a class of 21"},
        {"AwFMCB", "an item class beyond the five"},
        {"AQMCA", "a pity of zero"},
        {"AQMC", "cut short"},
        {"AQ______________", "a number longer than 64 bits"},
    };
    for (const Case& c : cases) {
        std::size_t pos = 0;
        PullResult r;
        const bool ok = readPacked(c.packed, pos, 0, r);
        // The label decides what is expected: the row called "the good one" must be read and every
        // other row refused, so changing that label changes the test.
        EXPECT_EQ(ok, std::string(c.what) == "the good one") << c.what;
    }
}

}  // namespace
}  // namespace ww::history
