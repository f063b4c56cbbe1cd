// Hostile and broken texts under "QQXD": one table, each row with what the state must be
// after the restore. Single texts go through the real game (store, restart, look at the
// state); the rows that expand into thousands of texts go through the record reader that
// the restore uses. Nothing may crash or be undefined (the sanitizer build runs this too).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "headless/headless_game.h"
#include "state/menu_script.h"
#include "state/save_record.h"

namespace ww {
namespace {

using Record = MenuScript::QQXDave;

// Every field set, to a value that differs from its fresh value and from every other.
Record playedRecord() {
    Record r{};
    int next = 3;
#define WW_SET_FIELD(type, name)                        \
    if constexpr (std::is_same_v<type, bool>) {         \
        r.name = true;                                  \
    } else if constexpr (std::is_same_v<type, float>) { \
        r.name = 0.25F;                                 \
    } else {                                            \
        r.name = next;                                  \
        next += 7;                                      \
    }
    WW_SAVE_RECORD_FIELDS(WW_SET_FIELD)
#undef WW_SET_FIELD
    return r;
}

const std::string& validText() {
    static const std::string text = serialiseRecord(playedRecord());
    return text;
}

int fieldsDiffering(const Record& a, const Record& b) {
    int n = 0;
#define WW_COUNT_DIFF(type, name) n += a.name == b.name ? 0 : 1;
    WW_SAVE_RECORD_FIELDS(WW_COUNT_DIFF)
#undef WW_COUNT_DIFF
    return n;
}

bool sameRecord(const Record& a, const Record& b) {
    return fieldsDiffering(a, b) == 0;
}

// What a restore made of a text: a fresh start (the text was not a readable record), or
// the record it read.
struct Outcome {
    bool fresh = true;
    Record record{};
};

Outcome throughReader(std::string_view text) {
    Outcome o;
    o.fresh = !parseRecord(text, o.record).readable;
    return o;
}

Outcome throughGame(HeadlessGame& game, const std::string& text) {
    game.store().setString(std::string(kSaveKey), text);
    game.log().takeNew();
    // Right after the start, before any frame: what the restore (and the normalisation of
    // the scene start) made of the text, before the frame loop pays out any reward.
    game.restart();
    const MenuScript& menu = game.menu();
    Outcome o;
    o.record = menu.record();
    bool saidFresh = false;
    for (const auto& line : game.log().takeNew()) {
        saidFresh = saidFresh || line.find("not a readable record") != std::string::npos;
        EXPECT_EQ(line.find("Exception"), std::string::npos) << line;
    }
    o.fresh = saidFresh;
    if (o.fresh) {
        EXPECT_TRUE(sameRecord(o.record, Record{}));
        EXPECT_EQ(menu.countBillets, 160);
        EXPECT_EQ(menu.countStartWarp, 50);
        EXPECT_EQ(menu.soundValue, 1.0F);
    } else {
        // The restore copies the record into the state (the thresholds are left out:
        // the scene start may correct those).
        EXPECT_EQ(menu.countBillets, o.record.countBillets);
        EXPECT_EQ(menu.countWarp_1, o.record.countWarp_1);
        EXPECT_EQ(menu.counCards_5star_10, o.record.counCards_5star_10);
        EXPECT_EQ(menu.soundValue, o.record.soundValue);
        EXPECT_EQ(menu.IsWatchingCat, o.record.IsWatchingCat);
    }
    return o;
}

void expectFresh(const Outcome& o) {
    EXPECT_TRUE(o.fresh);
}

void expectValid(const Outcome& o) {
    EXPECT_FALSE(o.fresh);
    EXPECT_TRUE(sameRecord(o.record, playedRecord()));
}

// A small record: countWarp_1 5, and countBillets as the row says.
std::string withBillets(const std::string& value) {
    return "{\"countBillets\":" + value + ",\"countWarp_1\":5}";
}

std::function<void(const Outcome&)> expectBillets(int billets) {
    return [billets](const Outcome& o) {
        ASSERT_FALSE(o.fresh);
        EXPECT_EQ(o.record.countBillets, billets);
        EXPECT_EQ(o.record.countWarp_1, 5);
        EXPECT_EQ(fieldsDiffering(o.record, Record{}), (billets != 0 ? 1 : 0) + 1);
    };
}

struct Row {
    const char* what;
    std::function<std::vector<std::string>()> texts;
    std::function<void(const Outcome&)> expect;
    bool throughTheGame = true;  // else straight through the record reader
};

std::vector<std::string> one(std::string text) {
    return {std::move(text)};
}

std::vector<Row> rows() {
    const std::string& valid = validText();
    return {
        {"empty text", [] { return one(""); }, expectFresh},
        {"all-zero bytes", [] { return one(std::string(4096, '\0')); }, expectFresh},
        {"the valid record", [&] { return one(valid); }, expectValid},
        {"the valid record truncated at every byte offset",
         [&] {
             std::vector<std::string> out;
             for (std::size_t cut = 0; cut < valid.size(); ++cut) {
                 out.push_back(valid.substr(0, cut));
             }
             return out;
         },
         expectFresh, false},
        {"every single-bit flip of the valid record",
         [&] {
             std::vector<std::string> out;
             for (std::size_t i = 0; i < valid.size(); ++i) {
                 for (int bit = 0; bit < 8; ++bit) {
                     std::string t = valid;
                     t[i] = static_cast<char>(t[i] ^ (1 << bit));
                     out.push_back(std::move(t));
                 }
             }
             return out;
         },
         // A flip breaks the text, or changes one value, or turns one key into an
         // unknown one or into another known one (then two fields can differ).
         [](const Outcome& o) {
             if (!o.fresh) {
                 EXPECT_LE(fieldsDiffering(o.record, playedRecord()), 2);
             }
         },
         false},
        {"100,000 nested [", [] { return one(std::string(100000, '[')); }, expectFresh},
        // As deep as fits under the size limit, so the reader itself meets the depth.
        {"30,000 nested [ closed, as the value of an int field",
         [] { return one(withBillets(std::string(30000, '[') + std::string(30000, ']'))); },
         expectBillets(0)},
        {"10,000 nested objects as the value of an int field",
         [] {
             std::string deep;
             for (int i = 0; i < 10000; ++i) {
                 deep += "{\"a\":";
             }
             deep += "1" + std::string(10000, '}');
             return one(withBillets(deep));
         },
         expectBillets(0)},
        // Beyond a double: a value that cannot be held, like one of the wrong type.
        {"1e400 in an int field", [] { return one(withBillets("1e400")); }, expectBillets(0)},
        {"-1e400 in an int field", [] { return one(withBillets("-1e400")); }, expectBillets(0)},
        {"a 400-digit integer in an int field",
         [] { return one(withBillets("1" + std::string(400, '0'))); }, expectBillets(0)},
        {"1e400 inside an array in an int field", [] { return one(withBillets("[1,1e400]")); },
         expectBillets(0)},
        {"1e400 under an unknown key",
         [] { return one("{\"countBillets\":9,\"surprise\":1e400,\"countWarp_1\":5}"); },
         expectBillets(9)},
        {"1e400 for one key of a played record: that key alone is lost",
         [&] {
             const std::string key = "\"countWarp_2\":";
             std::string text = valid;
             const std::size_t from = text.find(key) + key.size();
             text.replace(from, text.find(',', from) - from, "1e400");
             return one(text);
         },
         [](const Outcome& o) {
             ASSERT_FALSE(o.fresh);
             Record expected = playedRecord();
             expected.countWarp_2 = 0;
             EXPECT_TRUE(sameRecord(o.record, expected));
         }},
        {"1e400 for the float", [] { return one("{\"soundValue\":1e400,\"countWarp_1\":5}"); },
         [](const Outcome& o) {
             ASSERT_FALSE(o.fresh);
             EXPECT_EQ(o.record.soundValue, 0.0F);
             EXPECT_EQ(o.record.countWarp_1, 5);
         }},
        // Still no record: the overflowing number is no excuse for a broken text.
        {"1e400 followed by garbage", [] { return one(withBillets("1e400x")); }, expectFresh},
        {"1e400 with a leading zero", [] { return one(withBillets("01e400")); }, expectFresh},
        {"1e400 as the whole text", [] { return one("1e400"); }, expectFresh},
        {"2^31 in an int field", [] { return one(withBillets("2147483648")); }, expectBillets(0)},
        {"-2^31 in an int field (fits)", [] { return one(withBillets("-2147483648")); },
         expectBillets(-2147483647 - 1)},
        {"2^63 in an int field", [] { return one(withBillets("9223372036854775808")); },
         expectBillets(0)},
        {"2^64+1 in an int field", [] { return one(withBillets("18446744073709551617")); },
         expectBillets(0)},
        {"-0 in an int field", [] { return one(withBillets("-0")); }, expectBillets(0)},
        {"1.5 in an int field", [] { return one(withBillets("1.5")); }, expectBillets(0)},
        {"1.0 in an int field", [] { return one(withBillets("1.0")); }, expectBillets(0)},
        {"NaN", [] { return one(withBillets("NaN")); }, expectFresh},
        {"Infinity", [] { return one(withBillets("Infinity")); }, expectFresh},
        {"-Infinity", [] { return one(withBillets("-Infinity")); }, expectFresh},
        {"duplicate keys: the last one counts",
         [] { return one("{\"countBillets\":1,\"countWarp_1\":5,\"countBillets\":777}"); },
         expectBillets(777)},
        {"a string for an int", [] { return one(withBillets("\"777\"")); }, expectBillets(0)},
        {"null for an int", [] { return one(withBillets("null")); }, expectBillets(0)},
        {"an array for an int", [] { return one(withBillets("[777]")); }, expectBillets(0)},
        {"a bool for an int", [] { return one(withBillets("true")); }, expectBillets(0)},
        {"an int for a bool and for the float",
         [] { return one("{\"IsWatchingCat\":1,\"soundValue\":1,\"countWarp_1\":5}"); },
         [](const Outcome& o) {
             ASSERT_FALSE(o.fresh);
             EXPECT_FALSE(o.record.IsWatchingCat);
             EXPECT_EQ(o.record.soundValue, 1.0F);
             EXPECT_EQ(o.record.countWarp_1, 5);
         }},
        {"a float beyond a float's range", [] { return one("{\"soundValue\":1e39}"); },
         [](const Outcome& o) {
             ASSERT_FALSE(o.fresh);
             EXPECT_EQ(o.record.soundValue, 0.0F);
         }},
        {"missing keys keep their fresh value", [] { return one("{\"countWarp_1\":5}"); },
         expectBillets(0)},
        {"extra keys are ignored",
         [] {
             return one(
                 "{\"countWarp_1\":5,\"countBillets\":9,\"surprise\":1,\"more\":{\"a\":[1,{}]}}");
         },
         expectBillets(9)},
        {"invalid UTF-8 in a key", [] { return one("{\"countWarp_1\":5,\"x\xff\":1}"); },
         expectFresh},
        {"invalid UTF-8 in a string value", [] { return one(withBillets("\"\xc3\x28\"")); },
         expectFresh},
        {"\\u0000 inside a key",
         [] { return one("{\"count\\u0000Billets\":9,\"countWarp_1\":5}"); }, expectBillets(0)},
        {"a lone surrogate", [] { return one("{\"\\ud800\":1,\"countWarp_1\":5}"); }, expectFresh},
        {"a byte-order mark before the record", [&] { return one("\xEF\xBB\xBF" + valid); },
         expectValid},
        {"trailing garbage", [&] { return one(valid + "garbage"); }, expectFresh},
        {"two records back to back", [&] { return one(valid + valid); }, expectFresh},
        {"not an object", [] { return one("[1,2,3]"); }, expectFresh},
        {"a bare number", [] { return one("160"); }, expectFresh},
        {"the valid record padded to exactly 64 KiB",
         [&] { return one(valid + std::string(kMaxRecordText - valid.size(), ' ')); }, expectValid},
        {"the valid record padded to one byte over 64 KiB",
         [&] { return one(valid + std::string(kMaxRecordText + 1 - valid.size(), ' ')); },
         expectFresh},
        {"a 100 MB text",
         [&] {
             std::string huge;
             huge.reserve(valid.size() + 100'000'000);
             huge.append(valid).append(100'000'000, ' ');
             return one(std::move(huge));
         },
         expectFresh, false},
    };
}

TEST(RestoreCorpus, EveryBrokenOrHostileTextRestoresToAKnownState) {
    HeadlessGame game;
    int texts = 0;
    double slowestMs = 0.0;
    std::string slowest;
    const auto table = rows();
    for (const Row& row : table) {
        SCOPED_TRACE(row.what);
        const std::vector<std::string> inputs = row.texts();
        double ms = 0.0;
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            SCOPED_TRACE("text " + std::to_string(i));
            const auto started = std::chrono::steady_clock::now();
            const Outcome outcome =
                row.throughTheGame ? throughGame(game, inputs[i]) : throughReader(inputs[i]);
            ms = std::max(ms, std::chrono::duration<double, std::milli>(
                                  std::chrono::steady_clock::now() - started)
                                  .count());
            row.expect(outcome);
            ++texts;
        }
        if (ms > slowestMs) {
            slowestMs = ms;
            slowest = row.what;
        }
    }
    // The time is reported, not asserted: the machines running this are shared.
    std::printf("corpus rows: %zu, texts restored: %d, slowest restore: %.2f ms (%s)\n",
                table.size(), texts, slowestMs, slowest.c_str());
}

}  // namespace
}  // namespace ww
