// The stored "QQXD" text: its exact shape, the round trip of every persisted field, and
// what a restore makes of texts that are not quite right.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "headless/headless_game.h"
#include "state/menu_script.h"
#include "state/save_record.h"

namespace ww {
namespace {

// Built from the same field list as the record, in list order, so a field added to the list is
// expected in the saved text without an edit here.
std::vector<std::string> recordKeys() {
    std::vector<std::string> keys;
#define WW_KEY(type, name) keys.emplace_back(#name);
    WW_SAVE_RECORD_FIELDS(WW_KEY)
#undef WW_KEY
    return keys;
}

// Pausing is what writes the record, so the store is read only after it.
std::string savedText(HeadlessGame& game) {
    game.pause();
    return game.store().getString(std::string(kSaveKey), {});
}

TEST(SaveRecord, FreshStateSavesTheDocumentedTextInRecordOrder) {
    HeadlessGame game;
    const std::string text = savedText(game);
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" test.
    EXPECT_EQ(text.rfind(R"({"language":0,"countStartWarp":50,"countBillets":160,)", 0), 0U)
        << text;
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.find(' '), std::string::npos);

    // The ordered variant keeps keys as they stand in the text. Plain json would sort them and the
    // order check below would mean nothing.
    const auto parsed = nlohmann::ordered_json::parse(text);
    std::vector<std::string> keys;
    for (const auto& item : parsed.items()) {
        keys.push_back(item.key());
        EXPECT_TRUE(item.value().is_primitive()) << item.key();
    }
    EXPECT_EQ(keys, recordKeys());
    // The comparison above follows the field list wherever it goes. This literal is what notices a
    // field added to the list or dropped from it.
    EXPECT_EQ(keys.size(), 94U);
    EXPECT_EQ(parsed["garantFiveStar"], 6);
    EXPECT_EQ(parsed["garantFoStar"], 7);
    EXPECT_EQ(parsed["soundValue"], 1);
    // countWarp_1 stands apart from its siblings, which follow soundValue.
    EXPECT_EQ(keys[7], "countWarp_1");
    EXPECT_EQ(keys[83], "soundValue");
    EXPECT_EQ(keys[84], "countWarp_2");
}

TEST(SaveRecord, EveryFieldSurvivesSaveAndRestore) {
    HeadlessGame game;
    MenuScript& m = game.menu();
    // A distinct value in every persisted field, so a field copied into the wrong place
    // or forgotten shows up.
    int next = 1000;
// Picks the value by the field's declared type. Only int fields advance the counter, and the check
// further down must step in exactly the same way.
#define WW_FILL(type, name)                            \
    if constexpr (std::is_same_v<type, int>) {         \
        m.name = next++;                               \
    } else if constexpr (std::is_same_v<type, bool>) { \
        m.name = true;                                 \
    } else {                                           \
        m.name = 0.1F;                                 \
    }
    WW_SAVE_RECORD_FIELDS(WW_FILL)
#undef WW_FILL
    m.countBillets = std::numeric_limits<int>::min();
    // The two extremes replace the numbers the fill gave these fields, so the check skips them and
    // compares them separately at the end.
    m.countStartWarp = std::numeric_limits<int>::max();
    const std::string text = savedText(game);

    game.restart();
    MenuScript& r = game.menu();
    // The count starts over and must walk the list in step with the fill. language took 1000,
    // countStartWarp 1001 and countBillets 1002. The last two are not compared but still use up
    // their numbers, or every later field would be checked against the wrong one.
    next = 1000;
#define WW_CHECK(type, name)                               \
    if constexpr (std::is_same_v<type, int>) {             \
        if (std::string_view(#name) != "countBillets" &&   \
            std::string_view(#name) != "countStartWarp") { \
            EXPECT_EQ(r.name, next) << #name;              \
        }                                                  \
        ++next;                                            \
    } else if constexpr (std::is_same_v<type, bool>) {     \
        EXPECT_TRUE(r.name) << #name;                      \
    } else {                                               \
        EXPECT_EQ(r.name, 0.1F) << #name;                  \
    }
    WW_SAVE_RECORD_FIELDS(WW_CHECK)
#undef WW_CHECK
    EXPECT_EQ(r.countBillets, std::numeric_limits<int>::min());
    EXPECT_EQ(r.countStartWarp, std::numeric_limits<int>::max());
    // Saving the restored state gives the same text back.
    EXPECT_EQ(savedText(game), text);
}

TEST(SaveRecord, VolumeIsWrittenAsTheShortestTextThatReadsBack) {
    // Several of these have no exact short decimal form, which is where a writer with too few
    // digits would lose the value.
    const float volumes[] = {0.0F, 1.0F, 0.1F, 0.25F, 1.0F / 3.0F, 1e-7F, 0.999999F};
    for (float v : volumes) {
        MenuScript::QQXDave record{};
        record.soundValue = v;
        const std::string text = serialiseRecord(record);
        MenuScript::QQXDave back{};
        ASSERT_TRUE(parseRecord(text, back).readable) << text;
        // Exact equality is intended: the text has to lead back to the very same float.
        EXPECT_EQ(back.soundValue, v) << text;
        const auto j = nlohmann::json::parse(text);
        // Catches a float written with a double's digits: 0.1F would become 0.10000000149011612,
        // 19 characters, where 0.1 is enough. A third needs only 0.33333334.
        EXPECT_LE(j["soundValue"].dump().size(), 12U) << j["soundValue"].dump();
    }
}

TEST(SaveRecord, TwoPausesWithoutChangeStoreTheSameText) {
    HeadlessGame game;
    const std::string first = savedText(game);
    EXPECT_EQ(savedText(game), first);
}

TEST(SaveRecord, RestoreMatchesKeysByNameAndIgnoresWhatItDoesNotKnow) {
    MenuScript::QQXDave r{};
    const auto parse = parseRecord(
        R"({"countBillets":7,"unknown":[1,{"deep":true}],"language":2,"IsWatchingCat":true})", r);
    ASSERT_TRUE(parse.readable);
    // An unknown key is passed over without a note, even with a nested value. Notes are for known
    // keys whose value cannot be used.
    EXPECT_TRUE(parse.notes.empty());
    EXPECT_EQ(r.countBillets, 7);
    EXPECT_EQ(r.language, 2);
    EXPECT_TRUE(r.IsWatchingCat);
    // Missing keys keep the fresh record's value, not the game's initial value.
    EXPECT_EQ(r.countStartWarp, 0);
    EXPECT_EQ(r.garantFiveStar, 0);
    EXPECT_EQ(r.soundValue, 0.0F);
}

// A key whose value has the wrong type, or a number outside its field's range (even
// beyond a double's), is treated as missing; the other keys still count.
TEST(SaveRecord, WrongTypedKeysAreTreatedAsMissingAndNoted) {
    struct Row {
        const char* value;
        const char* field;
    };
    // The numbers sit just past a limit. 2147483648 and -2147483649 are one outside int, and
    // 18446744073709551617 is 2^64 + 1, which would read as 1 if it wrapped. 1e39 fits a double
    // but not a float, and 1e400 fits neither.
    const Row rows[] = {
        {R"("countBillets":"12")", "countBillets"},
        {R"("countBillets":null)", "countBillets"},
        {R"("countBillets":true)", "countBillets"},
        {R"("countBillets":1.5)", "countBillets"},
        {R"("countBillets":[1])", "countBillets"},
        {R"("countBillets":{"a":1})", "countBillets"},
        {R"("countBillets":2147483648)", "countBillets"},
        {R"("countBillets":-2147483649)", "countBillets"},
        {R"("countBillets":18446744073709551617)", "countBillets"},
        {R"("gameIsOcenena":1)", "gameIsOcenena"},
        {R"("soundValue":"loud")", "soundValue"},
        {R"("soundValue":1e39)", "soundValue"},
        {R"("countBillets":1e400)", "countBillets"},
        {R"("soundValue":-1e400)", "soundValue"},
        {R"("countBillets":[1e400])", "countBillets"},
    };
    for (const Row& row : rows) {
        MenuScript::QQXDave r{};
        // language comes after the bad value, so reading 3 proves that the rest of the record is
        // still taken.
        const std::string text = std::string("{") + row.value + R"(,"language":3})";
        const auto parse = parseRecord(text, r);
        ASSERT_TRUE(parse.readable) << text;
        EXPECT_EQ(r.language, 3) << text;
        EXPECT_EQ(r.countBillets, 0) << text;
        EXPECT_FALSE(r.gameIsOcenena) << text;
        EXPECT_EQ(r.soundValue, 0.0F) << text;
        ASSERT_EQ(parse.notes.size(), 1U) << text;
        EXPECT_NE(parse.notes[0].find(row.field), std::string::npos) << parse.notes[0];
    }
}

TEST(SaveRecord, TextsThatAreNotARecordLeaveTheStateAsItStarts) {
    // Valid JSON that is no object, objects cut short, a complete object with more text behind it,
    // plain words, and nothing at all. Each has to be refused as a whole.
    const char* texts[] = {"",         "[]",   "42",         "\"QQXD\"", "{",    "{\"language\":1",
                           "nonsense", "null", "{\"a\":1}x", "{}{}",     "1e400"};
    for (const char* text : texts) {
        HeadlessGame game;
        game.store().setString("QQXD", text);
        game.restart();
        const MenuScript& m = game.menu();
        EXPECT_EQ(m.countBillets, 160) << text;
        EXPECT_EQ(m.countStartWarp, 50) << text;
        EXPECT_EQ(m.soundValue, 1.0F) << text;
        EXPECT_EQ(m.garantFiveStar, 6) << text;
        EXPECT_EQ(m.record().countBillets, 0) << "the fresh record stays: " << text;
        // The next save replaces the unreadable text.
        game.pause();
        EXPECT_EQ(game.store().getString("QQXD", {}).rfind("{\"language\":0,", 0), 0U);
    }
}

TEST(SaveRecord, AnEmptyObjectRestoresFreshRecordValues) {
    HeadlessGame game;
    game.store().setString("QQXD", "{}");
    game.restart();
    const MenuScript& m = game.menu();
    // Unlike the refused texts above, {} is a readable record. Its zeros are therefore copied over
    // the starting 160 and 50.
    EXPECT_EQ(m.countBillets, 0);
    EXPECT_EQ(m.countStartWarp, 0);
    EXPECT_EQ(m.soundValue, 0.0F);
    // The thresholds 0 and 0 are normalised at scene start.
    EXPECT_EQ(m.garantFiveStar, 6);
    EXPECT_EQ(m.garantFoStar, 7);
}

TEST(SaveRecord, AWrongTypedKeyWritesOneDebugLineOnRestore) {
    HeadlessGame game;
    game.store().setString("QQXD", R"({"countBillets":"many","countStartWarp":3})");
    game.restart();
    EXPECT_EQ(game.menu().countBillets, 0);
    EXPECT_EQ(game.menu().countStartWarp, 3);
    // Counts the log lines that name the field. Exactly one is wanted, so a restore that reported
    // the same key twice would fail here.
    int notes = 0;
    for (const auto& line : game.log().lines()) {
        notes += line.find("countBillets") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(notes, 1);
}

TEST(SaveRecord, ATextOverTheSizeLimitIsNotParsed) {
    // Still a well-formed object whose only oddity is an unknown key, which a record may have. The
    // padding alone is as long as the limit, so length is the one reason left to refuse it.
    std::string text = R"({"countBillets":5,"pad":")";
    text.append(kMaxRecordText, 'x');
    text += "\"}";
    MenuScript::QQXDave r{};
    EXPECT_FALSE(parseRecord(text, r).readable);
}

}  // namespace
}  // namespace ww
