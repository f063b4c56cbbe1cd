// The restore has a fast reader of our own for the flat text the game writes, and falls
// back to nlohmann's parser for everything else. Both must take and refuse exactly the
// same texts and read them the same way: these tests hold parseRecord against the full
// parser alone, over hand-picked texts, the restore corpus when the tree has one, records
// the game writes, and many random mutations of all of them.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/random.h"
#include "state/menu_script.h"
#include "state/record_readers.h"
#include "state/save_record.h"

namespace ww {
namespace {

using Record = MenuScript::QQXDave;

// Distinct values everywhere, so a reader that writes into `out` when it should not, or
// forgets a field, differs from the other.
Record sentinelRecord() {
    Record r{};
    int v = -7;
#define WW_SENTINEL(type, name)                        \
    if constexpr (std::is_same_v<type, int>) {         \
        r.name = v--;                                  \
    } else if constexpr (std::is_same_v<type, bool>) { \
        r.name = true;                                 \
    } else {                                           \
        r.name = -3.5F;                                \
    }
    WW_SAVE_RECORD_FIELDS(WW_SENTINEL)
#undef WW_SENTINEL
    return r;
}

// Floats by their bits, so 0 and -0 count as different.
bool sameValue(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
bool sameValue(int a, int b) {
    return a == b;
}
bool sameValue(bool a, bool b) {
    return a == b;
}

std::string recordDifference(const Record& a, const Record& b) {
    std::ostringstream out;
#define WW_COMPARE(type, name)                                      \
    if (!sameValue(a.name, b.name)) {                               \
        out << #name << ": " << a.name << " vs " << b.name << "; "; \
    }
    WW_SAVE_RECORD_FIELDS(WW_COMPARE)
#undef WW_COMPARE
    return out.str();
}

struct Outcome {
    bool flatTook = false;
};

// parseRecord against the full parser alone, on one text.
Outcome expectSameReading(const std::string& text) {
    Record full = sentinelRecord();
    Record actual = sentinelRecord();
    const RecordParse expected = record_readers::parseWithSax(text, full);
    const RecordParse got = parseRecord(text, actual);
    EXPECT_EQ(got.readable, expected.readable) << text;
    EXPECT_EQ(got.notes, expected.notes) << text;
    EXPECT_EQ(recordDifference(actual, full), "") << text;

    Record flat = sentinelRecord();
    Outcome outcome;
    outcome.flatTook = record_readers::parseFlat(text, flat).has_value();
    if (!outcome.flatTook) {
        EXPECT_EQ(recordDifference(flat, sentinelRecord()), "")
            << "a text the fast reader gives up on leaves the record alone: " << text;
    }
    return outcome;
}

std::vector<std::string> handPickedTexts() {
    return {
        // From the record's own tests.
        "",
        "[]",
        "42",
        "\"QQXD\"",
        "{",
        "{\"language\":1",
        "nonsense",
        "null",
        "{\"a\":1}x",
        "{}{}",
        "1e400",
        "{}",
        R"({"countBillets":7,"unknown":[1,{"deep":true}],"language":2,"IsWatchingCat":true})",
        R"({"countBillets":"12","language":3})",
        R"({"countBillets":null,"language":3})",
        R"({"countBillets":true,"language":3})",
        R"({"countBillets":1.5,"language":3})",
        R"({"countBillets":[1],"language":3})",
        R"({"countBillets":{"a":1},"language":3})",
        R"({"countBillets":2147483648,"language":3})",
        R"({"countBillets":-2147483649,"language":3})",
        R"({"countBillets":18446744073709551617,"language":3})",
        R"({"gameIsOcenena":1,"language":3})",
        R"({"soundValue":"loud","language":3})",
        R"({"soundValue":1e39,"language":3})",
        R"({"countBillets":"many","countStartWarp":3})",
        // Whitespace, order and repetition.
        " \t\r\n{ \"countBillets\" : 5 , \"language\" :2 }\n ",
        "{\"countBillets\":1,\"countBillets\":2}",
        "{\"soundValue\":0.5,\"language\":1,\"countStartWarp\":9}",
        "{\"\":1}",
        "{\"countBillets\":5,}",
        "{,}",
        "{\"countBillets\"5}",
        "{\"countBillets\":}",
        "{\"countBillets\" 5}",
        "{5:5}",
        "{\"countBillets\":5\"language\":1}",
        "{\"language\":1}\x0b",
        "\f{}",
        // Strings and escapes: the fast reader leaves every escape to the full parser.
        R"({"count\u0042illets":3,"\ud800":1,"\u0000":2})",
        R"({"countBillets":"a\"b"})",
        R"({"x":"\n"})",
        "{\"x\":\"tab\there\"}",
        "{\"k\xc3\xa9y\":1,\"language\":2}",
        "{\"k\xff\":1}",
        "{\"language\":\"\xe2\x9c\xa6\"}",
        std::string("{\"language\":1}\0", 15),
        std::string("{\"lang\0uage\":1}", 15),
        "\xef\xbb\xbf{\"language\":2}",
        // Literals.
        R"({"VkIsOcenena":true,"gameIsOcenena":false,"language":null})",
        R"({"VkIsOcenena":tru})",
        R"({"VkIsOcenena":True})",
        R"({"VkIsOcenena":truex})",
        R"({"VkIsOcenena":nul})",
        // Nesting, which only the full parser reads.
        R"({"countBillets":{"a":[1,[2,{"b":3}]]}})",
        R"({"unknown":[],"language":2})",
        "[{\"language\":1}]",
        // Numbers beyond a double, read as a value of the wrong type, and look-alikes in
        // strings and keys that must stay as they are.
        R"({"countWarp_2":1e400,"language":2})",
        R"({"x":"1e400","countBillets":1e400,"a\\":-1e400,"language":2})",
        R"({"x":"\"1e400","1e400":1e400})",
        R"({"countBillets":1e400 ,"y":[ 1e400 ],"language":2})",
        R"({"countBillets":1e400e,"language":2})",
        R"({"countBillets":1.e400,"language":2})",
        "{\"countBillets\":1" + std::string(400, '0') + "}",
    };
}

// Number texts with a known edge each: grammar, 32 and 64 bits, float range and rounding.
const std::vector<std::string>& numberTexts() {
    static const std::vector<std::string> numbers = {
        "0",
        "-0",
        "00",
        "01",
        "-",
        "-01",
        "1.",
        "1.0",
        ".5",
        "-.5",
        "+1",
        "1e5",
        "1E5",
        "1e+5",
        "1e-5",
        "1e",
        "1e+",
        "-1.5e-3",
        "0e0",
        "0.0e-0",
        "-0.0",
        "2147483647",
        "2147483648",
        "-2147483648",
        "-2147483649",
        "999999999999999999",
        "1000000000000000000",
        "-999999999999999999",
        "9223372036854775807",
        "9223372036854775808",
        "-9223372036854775809",
        "18446744073709551615",
        "18446744073709551616",
        "99999999999999999999999",
        "3.4028235e38",
        "3.40282356e38",
        "3.4028236e38",
        "1e39",
        "1e308",
        "1e309",
        "1e400",
        "-1e400",
        "1e-400",
        "4.9e-324",
        "2.2250738585072014e-308",
        "0.1",
        "0.30000000000000004",
        "0.37",
        "1e-07",
        "9.999999e-01",
        "1.00000000000000011102230246251565404236316680908203125",
        "0x10",
        "Infinity",
        "NaN",
        "1_000",
        "1 2",
        "--1",
        "1e5.5",
        "\"7\"",
        "true",
        "false",
        "null",
        "[]",
        "{}",
    };
    return numbers;
}

std::vector<std::string> corpusTexts() {
    std::vector<std::string> texts;
    const std::filesystem::path dir =
        std::filesystem::path(WISHWELL_SOURCE_DIR) / "tests" / "fuzz" / "corpus" / "restore";
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        return texts;
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return texts;
}

// A record as the game writes it, with values drawn across each field's whole range.
std::string writtenRecord(SeededRandom& random) {
    Record r{};
#define WW_DRAW(type, name)                                                          \
    if constexpr (std::is_same_v<type, int>) {                                       \
        r.name = random.range(0, 4) == 0 ? random.range(-2147483647 - 1, 2147483647) \
                                         : random.range(-5, 2000);                   \
    } else if constexpr (std::is_same_v<type, bool>) {                               \
        r.name = random.range(0, 2) == 1;                                            \
    } else {                                                                         \
        r.name = static_cast<float>(random.range(0, 1'000'001)) /                    \
                 static_cast<float>(random.range(1, 1'000'001));                     \
    }
    WW_SAVE_RECORD_FIELDS(WW_DRAW)
#undef WW_DRAW
    return serialiseRecord(r);
}

// One random edit: a byte changed, added or dropped, a stretch dropped or repeated, or a
// value swapped for one of the number texts.
void mutate(std::string& text, SeededRandom& random) {
    using namespace std::string_view_literals;
    static constexpr std::string_view kBytes =
        "0123456789-+.eE\"{}[],: \t\n\rtrufalsn\\x\0\x7f\xc3\xff"sv;
    const int size = static_cast<int>(text.size());
    const auto at = [&](int end) { return static_cast<std::size_t>(random.range(0, end)); };
    const auto byte = [&] { return kBytes[at(static_cast<int>(kBytes.size()))]; };
    switch (random.range(0, 6)) {
        case 0:
            if (size > 0) {
                text[at(size)] = byte();
            }
            break;
        case 1:
            text.insert(at(size + 1), 1, byte());
            break;
        case 2:
            if (size > 0) {
                text.erase(at(size), 1);
            }
            break;
        case 3:
            if (size > 0) {
                const std::size_t from = at(size);
                text.erase(from, at(8) + 1);
            }
            break;
        case 4:
            if (size > 0) {
                const std::size_t from = at(size);
                const std::string piece = text.substr(from, at(24) + 1);
                text.insert(at(static_cast<int>(text.size()) + 1), piece);
            }
            break;
        default: {
            // The value after a random colon.
            std::vector<std::size_t> colons;
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (text[i] == ':') {
                    colons.push_back(i + 1);
                }
            }
            if (colons.empty()) {
                break;
            }
            const std::size_t from = colons[at(static_cast<int>(colons.size()))];
            std::size_t to = from;
            while (to < text.size() && text[to] != ',' && text[to] != '}') {
                ++to;
            }
            const auto& numbers = numberTexts();
            text.replace(from, to - from, numbers[at(static_cast<int>(numbers.size()))]);
            break;
        }
    }
}

TEST(RecordReaders, HandPickedTextsAndTheCorpusReadAlike) {
    std::vector<std::string> texts = handPickedTexts();
    for (std::string& t : corpusTexts()) {
        texts.push_back(std::move(t));
    }
    for (const std::string& number : numberTexts()) {
        texts.push_back("{\"countBillets\":" + number + ",\"soundValue\":" + number +
                        ",\"gameIsOcenena\":" + number + ",\"language\":1}");
        texts.push_back("{\"unknown\":" + number + "}");
    }
    for (const std::string& text : texts) {
        expectSameReading(text);
    }
}

TEST(RecordReaders, EveryWrittenRecordTakesTheFastReader) {
    SeededRandom random(20240611);
    for (int i = 0; i < 200; ++i) {
        const std::string text = writtenRecord(random);
        EXPECT_TRUE(expectSameReading(text).flatTook) << text;
    }
    Record fresh{};
    EXPECT_TRUE(expectSameReading(serialiseRecord(fresh)).flatTook);
}

TEST(RecordReaders, MutatedTextsReadAlike) {
    SeededRandom random(7);
    std::vector<std::string> seeds = handPickedTexts();
    for (std::string& t : corpusTexts()) {
        seeds.push_back(std::move(t));
    }
    for (int i = 0; i < 40; ++i) {
        seeds.push_back(writtenRecord(random));
    }
    int flatTook = 0;
    int fellBack = 0;
    for (const std::string& seed : seeds) {
        for (int m = 0; m < 150; ++m) {
            std::string text = seed;
            const int edits = random.range(1, 4);
            for (int e = 0; e < edits; ++e) {
                mutate(text, random);
            }
            const Outcome outcome = expectSameReading(text);
            (outcome.flatTook ? flatTook : fellBack) += 1;
            if (::testing::Test::HasFailure()) {
                return;  // the first differing text says it all
            }
        }
    }
    // Both readers were really put to work: the comparison says nothing otherwise.
    EXPECT_GT(flatTook, 1000);
    EXPECT_GT(fellBack, 1000);
}

}  // namespace
}  // namespace ww
