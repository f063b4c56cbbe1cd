// The store file's writer against the one it replaced: the same bytes for the same values
// (escapes, every kind of invalid UTF-8, a full history), save after save as values change;
// its CRC and the joining of CRCs against a bit-by-bit CRC.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "os/crc32.h"
#include "os/file_store.h"
#include "os/json_string.h"
#include "platform/debug_log.h"
#include "temp_folder.h"

namespace ww {
namespace {

using Values = std::map<std::string, std::string>;

std::uint32_t bitByBitCrc(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char ch : bytes) {
        crc ^= static_cast<unsigned char>(ch);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1U) != 0 ? 0xEDB88320U ^ (crc >> 1) : crc >> 1;
        }
    }
    return ~crc;
}

// How store files were written before the writer kept its pieces: the whole store through
// the JSON library at every save. Files already on players' disks look like this.
std::string earlierWriter(const Values& values) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, v] : values) {
        j[k] = v;
    }
    const std::string body =
        j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    char head[64];
    const int n = std::snprintf(head, sizeof head, "wishwell-store 1 length=%zu crc32=%08x\n",
                                body.size(), static_cast<unsigned>(bitByBitCrc(body)));
    return std::string(head, static_cast<std::size_t>(n)) + body;
}

std::string libraryString(const std::string& s) {
    return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string randomBytes(std::mt19937& rng, std::size_t maxLength) {
    // Mostly the bytes that matter to an escaper: controls, quotes, backslashes, lead and
    // continuation bytes of every length, and the bytes no UTF-8 holds.
    static constexpr unsigned char kInteresting[] = {
        0x00, 0x01, 0x08, 0x09, 0x0A, 0x0C, 0x0D, 0x1F, 0x20, '"',  '\\', '/',  'a',
        0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xE1,
        0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xF8, 0xFE, 0xFF};
    std::uniform_int_distribution<std::size_t> length(0, maxLength);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kInteresting) * 2);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::string s(length(rng), '\0');
    for (char& c : s) {
        const int p = pick(rng);
        c = static_cast<char>(p < static_cast<int>(sizeof kInteresting) ? kInteresting[p]
                                                                        : anyByte(rng));
    }
    return s;
}

TEST(StoreCrc, MatchesTheBitByBitCrcAtEveryLengthAndOffsetAndJoinsPieces) {
    EXPECT_EQ(crc32(""), 0U);
    EXPECT_EQ(crc32("123456789"), 0xCBF43926U);  // the check value every CRC-32 is known by
    std::mt19937 rng(15);
    std::string bytes(300, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(rng());
    }
    for (std::size_t offset = 0; offset < 8; ++offset) {
        for (std::size_t length = 0; offset + length <= 200; ++length) {
            const std::string_view piece = std::string_view(bytes).substr(offset, length);
            ASSERT_EQ(crc32(piece), bitByBitCrc(piece)) << offset << " " << length;
        }
    }
    // Joining, with empty pieces and with a second piece long enough to need the high powers.
    std::string big(3'000'000, '\0');
    for (char& c : big) {
        c = static_cast<char>(rng());
    }
    const std::string_view all(big);
    for (const std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{7},
                                  std::size_t{65'536}, std::size_t{2'999'999}, big.size()}) {
        const auto a = all.substr(0, cut);
        const auto b = all.substr(cut);
        EXPECT_EQ(crc32Join(crc32(a), crc32(b), b.size()), crc32(all)) << cut;
        EXPECT_EQ(crc32(b, crc32(a)), crc32(all)) << cut;
    }
}

TEST(StoreJsonString, WritesWhatTheLibraryWritesForEveryKindOfText) {
    const std::vector<std::string> table = {
        "",
        "plain",
        "\"quoted\" and back\\slash and / slash",
        std::string("\0\x01\x07\b\t\n\v\f\r\x1b\x1f\x20\x7f", 13),
        "Звёздный колодец ✦ 星之井 😀",  // two-, three- and four-byte characters
        "\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
        "lone \x80 continuation",
        "overlong \xC0\xAF and \xC1\xBF and \xE0\x80\xAF and \xF0\x80\x80\xAF",
        "surrogate \xED\xA0\x80 half",
        "beyond U+10FFFF \xF4\x90\x80\x80 and \xF5\x80\x80\x80",
        "cut short at the end \xE2\x9C",
        "cut short in the middle \xE2\x9C then more",
        "\xFF\xFE bytes no UTF-8 holds",
        "a lead \xC3 before a quote \"",
        std::string(1000, 'x') + "\n" + std::string(17, '\\'),
    };
    for (const std::string& s : table) {
        std::string out = "[";
        appendJsonString(out, s);
        EXPECT_EQ(out, "[" + libraryString(s)) << ::testing::PrintToString(s);
    }
    std::mt19937 rng(7);
    for (int i = 0; i < 20'000; ++i) {
        const std::string s = randomBytes(rng, 40);
        std::string out;
        appendJsonString(out, s);
        ASSERT_EQ(out, libraryString(s)) << ::testing::PrintToString(s);
    }
}

// A value the size of a full history: a JSON head, then a long run of plain characters.
std::string historySized(char last) {
    return R"({"before":0,"count":100000,"results":")" + std::string(690'000, 'k') + last + "\"}";
}

TEST(StoreEncodingWriter, EverySaveWritesTheBytesTheEarlierWriterWroteAndReadsThemBack) {
    testing::TempFolder tmp;
    // Each step changes the store one way: a new key, a changed value, the same value
    // again, a key that sorts first, values the library has to escape or replace.
    const std::vector<std::pair<std::string, std::string>> steps = {
        {"QQXD", R"({"countBillets":100})"},
        {"History", historySized('a')},
        {"QQXD", R"({"countBillets":101})"},
        {"History", historySized('b')},
        {"History", historySized('b')},
        {"Comfort", "{\"skip\":true}\n"},
        {"A\"key\\with\x01escapes", "bad \xC3 UTF-8 \xED\xA0\x80"},
        {"QQXD", ""},
    };
    Values values;
    DebugLog log;
    {
        FileStore store(tmp.path(), log);
        for (const auto& [key, value] : steps) {
            values[key] = value;
            store.setString(key, value);
            ASSERT_TRUE(store.lastWriteOk());
            ASSERT_EQ(testing::readBytes(store.path()), earlierWriter(values)) << key;
        }
        store.holdWrites();
        store.setString("QQXD", "held");
        store.setString("History", historySized('c'));
        store.releaseWrites();
        values["QQXD"] = "held";
        values["History"] = historySized('c');
        ASSERT_EQ(testing::readBytes(store.path()), earlierWriter(values));
        EXPECT_EQ(FileStore::encode(values), earlierWriter(values));
    }
    // A file the earlier writer left opens with its values (invalid UTF-8 comes back as the
    // replacement characters it was written as), and saving them again changes not one byte.
    testing::writeBytes(tmp / FileStore::kFileName, earlierWriter(values));
    FileStore reopened(tmp.path(), log);
    ASSERT_EQ(reopened.source(), FileStore::Source::Primary);
    Values readBack = values;
    readBack["A\"key\\with\x01escapes"] = "bad \uFFFD UTF-8 \uFFFD\uFFFD\uFFFD";
    for (const auto& [key, value] : readBack) {
        EXPECT_EQ(reopened.getString(key, "missing"), value) << key;
    }
    reopened.setString("QQXD", values["QQXD"]);
    EXPECT_EQ(testing::readBytes(reopened.path()), earlierWriter(values));
    EXPECT_EQ(FileStore::encode({}), earlierWriter({}));
}

}  // namespace
}  // namespace ww
