// The font cache gives back fontconfig's own choice while nothing it was made from changed,
// and counts as missing, never as a choice, when it is damaged, stale, made under another
// environment or names a font outside the font folders it lists.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../reliability/temp_folder.h"
#include "desktop/font_chain.h"
#include "desktop/font_choice_cache.h"
#include "desktop/sdl_system.h"
#include "os/crc32.h"

namespace ww {
namespace {

// A cache file edited by hand (or by someone hostile) and given a CRC that matches again,
// so that only the checks behind the CRC stand between it and the game.
std::string resealed(std::string text) {
    const std::size_t crcAt = text.rfind("crc ");
    text.resize(crcAt);
    char crc[16];
    std::snprintf(crc, sizeof crc, "crc %08x\n", static_cast<unsigned>(crc32(text)));
    return text + crc;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// A choice of files of the test's own: two "fonts" in a font folder, one configuration file.
struct MadeChoice {
    testing::TempFolder folder;
    FontChoice choice;
    MadeChoice() {
        std::filesystem::create_directories(folder / "fonts");
        testing::writeBytes(folder / "fonts.conf", "<fontconfig/>");
        testing::writeBytes(folder / "fonts" / "a.ttf", "regular");
        testing::writeBytes(folder / "fonts" / "b.ttf", "bold");
        testing::writeBytes(folder / "elsewhere.ttf", "not in a font folder");
        // Made a day ago, so that any change now shows in the times, however coarse.
        const auto dayAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder.path())) {
            std::filesystem::last_write_time(e.path(), dayAgo);
        }
        std::filesystem::last_write_time(folder.path(), dayAgo);
        choice.sources.configuration = {folder / "fonts.conf", folder.path()};
        choice.sources.fontFolders = {folder / "fonts"};
        CharCoverage latin;
        for (char32_t c = 0x20; c < 0x7F; ++c) {
            latin.add(c);
        }
        latin.add(0x4E2D);
        choice.regular = {{(folder / "fonts" / "a.ttf").string(), 0, latin}};
        choice.bold = {{(folder / "fonts" / "b.ttf").string(), 1, latin},
                       {(folder / "fonts" / "a.ttf").string(), 0, CharCoverage()}};
    }
};

TEST(CharCoverage, AnswersAtEveryEdgeOfItsRangesAndTakesOnlyWellFormedOnes) {
    CharCoverage c;
    for (char32_t ch : {U'a', U'b', U'c', U'x', U'\U0001F600'}) {
        c.add(ch);
    }
    EXPECT_EQ(c.ranges().size(), 3U);
    for (char32_t ch : {U'a', U'c', U'x', U'\U0001F600'}) {
        EXPECT_TRUE(c.has(ch)) << static_cast<unsigned>(ch);
    }
    for (char32_t ch : {U'`', U'd', U'w', U'y', U'\U0001F5FF', U'\0'}) {
        EXPECT_FALSE(c.has(ch)) << static_cast<unsigned>(ch);
    }
    using R = CharCoverage::Range;
    const std::vector<std::vector<R>> bad = {
        {{5, 4}},           // backwards
        {{1, 5}, {3, 9}},   // overlapping
        {{1, 5}, {6, 9}},   // touching: would have been one range
        {{9, 10}, {1, 2}},  // out of order
        {{1, 0x110000}},    // past the last code point
    };
    for (const auto& ranges : bad) {
        CharCoverage kept = c;
        EXPECT_FALSE(kept.assign(ranges));
        EXPECT_EQ(kept, c);
    }
    EXPECT_TRUE(c.assign({{1, 5}, {7, 9}}));
    EXPECT_TRUE(c.has(7));
    EXPECT_FALSE(c.has(6));
}

TEST(FontCache, GivesBackTheChoiceItKeptWhileNothingChanged) {
    MadeChoice made;
    const auto bytes = encodeFontChoice(made.choice, "context");
    ASSERT_TRUE(bytes);
    const auto back = decodeFontChoice(*bytes, "context");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, made.choice);

    // fontconfig's real choice too, and the chain made of it opens the same files for the
    // same text.
    SdlSystem sdl(0);
    const FontChoice real = lookUpFonts();
    const auto realBytes = encodeFontChoice(real, fontLookupContext());
    ASSERT_TRUE(realBytes);
    const auto realBack = decodeFontChoice(*realBytes, fontLookupContext());
    ASSERT_TRUE(realBack);
    EXPECT_EQ(*realBack, real);
    FontChain looked(std::make_shared<const FontChoice>(real));
    FontChain cached(std::make_shared<const FontChoice>(*realBack));
    const std::u32string text = U"Wish ✦ Желание 祈愿 \U0001F600";
    for (bool bold : {false, true}) {
        EXPECT_EQ(cached.missing(text, bold), looked.missing(text, bold));
    }
    EXPECT_EQ(cached.openedFiles(), looked.openedFiles());
}

TEST(FontCache, CountsAsMissingWhenDamagedStaleForeignOrPointingElsewhere) {
    MadeChoice made;
    const std::string good = *encodeFontChoice(made.choice, "context");
    const std::string a = (made.folder / "fonts" / "a.ttf").string();
    const auto with = [&](auto change) {
        FontChoice c = made.choice;
        change(c);
        return *encodeFontChoice(c, "context");
    };

    struct Case {
        const char* what;
        std::string bytes;
        std::string context = "context";
    };
    std::vector<Case> cases = {
        {"another environment", good, "other context"},
        {"a byte changed", replaced(good, "face b 1", "face b 2")},
        {"no CRC", good.substr(0, good.rfind("crc "))},
        {"empty", ""},
        {"another format", resealed(replaced(good, "choice 1", "choice 2"))},
        {"a font outside the font folders", with([&](FontChoice& c) {
             c.regular.front().file = (made.folder / "elsewhere.ttf").string();
         })},
        {"a path that climbs out and back", with([&](FontChoice& c) {
             c.regular.front().file = (made.folder / "fonts" / ".." / "fonts" / "a.ttf").string();
         })},
        {"a relative path", resealed(replaced(good, " " + a, " fonts/a.ttf"))},
        {"no bold face", with([](FontChoice& c) { c.bold.clear(); })},
        {"ranges out of order",
         resealed(replaced(good, "cover 2 20-7e 4e2d-4e2d", "cover 2 4e2d-4e2d 20-7e"))},
        {"fewer ranges than counted",
         resealed(replaced(good, "cover 2 20-7e 4e2d-4e2d", "cover 3 20-7e 4e2d-4e2d"))},
        {"a number that is not one", resealed(replaced(good, "cover 2 20-7e", "cover 2 2g-7e"))},
        {"a line of no kind", resealed(replaced(good, "fonts ", "fonds "))},
        {"a face index out of range", resealed(replaced(good, "face b 1", "face b 70000"))},
    };
    // Cut short anywhere.
    for (std::size_t n = 1; n < good.size(); n += good.size() / 23) {
        cases.push_back({"cut short", good.substr(0, n)});
    }
    for (const Case& c : cases) {
        EXPECT_FALSE(decodeFontChoice(c.bytes, c.context)) << c.what;
    }
    EXPECT_TRUE(decodeFontChoice(good, "context"));

    // Stale: a font file rewritten, a font installed, the configuration edited.
    for (const auto& changed : {made.folder / "fonts" / "a.ttf", made.folder / "fonts" / "new.ttf",
                                made.folder / "fonts.conf"}) {
        const std::string before = *encodeFontChoice(made.choice, "context");
        ASSERT_TRUE(decodeFontChoice(before, "context"));
        testing::writeBytes(changed, "changed, and longer than it was");
        EXPECT_FALSE(decodeFontChoice(before, "context")) << changed;
    }
}

TEST(FontCache, TheStartUpLooksUpOnceThenTakesTheCacheAndSurvivesAnyFile) {
    SdlSystem sdl(0);
    testing::TempFolder folder;
    const auto file = folder / "cache" / "fonts";

    FontChoiceSource first(file);
    const auto looked = first.choose();
    EXPECT_FALSE(first.fromCache());
    EXPECT_FALSE(std::filesystem::exists(file));  // written only once told
    first.remember();
    ASSERT_TRUE(std::filesystem::exists(file));

    FontChoiceSource second(file);
    const auto cached = second.choose();
    EXPECT_TRUE(second.fromCache());
    EXPECT_EQ(*cached, *looked);

    // Garbage, or a folder where the file should be: fontconfig is asked, and the next
    // start has a good file again.
    testing::writeBytes(file, std::string(5000, '\xff'));
    FontChoiceSource third(file);
    EXPECT_EQ(*third.choose(), *looked);
    EXPECT_FALSE(third.fromCache());
    third.remember();
    FontChoiceSource fourth(file);
    (void)fourth.choose();
    EXPECT_TRUE(fourth.fromCache());

    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    FontChoiceSource fifth(file);
    EXPECT_EQ(*fifth.choose(), *looked);
    EXPECT_FALSE(fifth.fromCache());
    fifth.remember();  // cannot replace a folder: nothing happens
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

}  // namespace
}  // namespace ww
