// Checks the name table as a translator and a renderer would rely on it: every
// name present in every language, well-formed UTF-8 in the right script, and
// no two items sharing a name.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/item_names.h"

namespace {

using ww::content::ItemClass;
using ww::content::itemCount;
using ww::content::itemName;
using ww::content::wishTitle;

// Decodes UTF-8 strictly (no overlongs, no surrogates); false on any defect.
bool decodeUtf8(std::string_view s, std::vector<char32_t>& out) {
    // Cleared first so a reused vector holds only this text. Empty input therefore returns true
    // with no code points, and callers that need text must check for it themselves.
    out.clear();
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        // The lead byte's high bits tell how many continuation bytes follow. 0xD0 matches the
        // second pattern, giving extra = 1 and cp = 0x10. A stray continuation byte such as 0x80
        // matches none of the patterns and is refused.
        if (b0 < 0x80) { cp = b0; }
        else if ((b0 & 0xE0) == 0xC0) { extra = 1; cp = b0 & 0x1F; }
        else if ((b0 & 0xF0) == 0xE0) { extra = 2; cp = b0 & 0x0F; }
        else if ((b0 & 0xF8) == 0xF0) { extra = 3; cp = b0 & 0x07; }
        else return false;
        // The last continuation byte sits at i + extra, which must be inside the text before the
        // loop below reads it.
        if (i + static_cast<std::size_t>(extra) >= s.size() && extra > 0) return false;  // truncated
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((b & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: 0xD0 0x9F goes from 0x10 to 0x400 | 0x1F =
            // 0x41F, the Cyrillic capital Pe.
            cp = (cp << 6) | (b & 0x3F);
        }
        // The smallest code point that needs each length, indexed by extra. The pair 0xC0 0x80
        // decodes to 0, below 0x80, so it is refused as overlong.
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

bool isCyrillic(char32_t c) { return c >= 0x0400 && c <= 0x04FF; }
// Covers the main ideograph block only; Chinese punctuation such as U+3002 lies outside and isn't
// counted.
bool isCjk(char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }
bool isLatinLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Every name must be readable in its own script: Russian text has Cyrillic
// letters and no Latin ones (a stray Latin "o" looks fine but breaks search
// and fonts), Chinese has CJK ideographs and no Latin, English is plain ASCII.
void expectWellFormed(std::string_view text, int language, const std::string& where) {
    SCOPED_TRACE(where);
    // An empty text would decode successfully and leave cps empty, making front() and back() below
    // undefined. A fatal failure leaves only this function, so the calling test carries on.
    ASSERT_FALSE(text.empty());
    std::vector<char32_t> cps;
    ASSERT_TRUE(decodeUtf8(text, cps)) << "invalid UTF-8";
    EXPECT_NE(cps.front(), U' ');
    EXPECT_NE(cps.back(), U' ');
    int cyr = 0, cjk = 0, latin = 0, nonAscii = 0;
    for (char32_t c : cps) {
        // The predicates return bool, which adds 0 or 1 to the counter.
        cyr += isCyrillic(c);
        cjk += isCjk(c);
        latin += isLatinLetter(c);
        nonAscii += c >= 0x80;
    }
    // Russian and English need at least three letters of their script, Chinese two ideographs.
    // Spaces, digits and ASCII punctuation fit no script counter, so they are allowed in all three
    // languages.
    switch (language) {
        case 1: EXPECT_GT(cyr, 2); EXPECT_EQ(latin, 0); EXPECT_EQ(cjk, 0); break;
        case 2: EXPECT_GT(latin, 2); EXPECT_EQ(nonAscii, 0); break;
        case 3: EXPECT_GE(cjk, 2); EXPECT_EQ(latin, 0); EXPECT_EQ(cyr, 0); break;
    }
}

struct ClassCase {
    ItemClass cls;
    int count;
    const char* label;
};
// The counts are written out here rather than taken from itemCount, so adding or removing an item
// fails the test until this table agrees.
constexpr ClassCase kClasses[] = {
    {ItemClass::Card3, 21, "card3"}, {ItemClass::Card4, 21, "card4"}, {ItemClass::Hero4, 13, "hero4"},
    {ItemClass::Hero5, 10, "hero5"}, {ItemClass::Card5, 10, "card5"},
};

TEST(ItemNames, EveryItemHasAWellFormedUniqueNameInEachLanguage) {
    int total = 0;
    for (int lang = 1; lang <= 3; ++lang) {
        // A new set for each language: names must differ across the item classes within a
        // language, but two languages may share one. It holds views, not copies, so the text
        // behind them must outlive the loop over the classes.
        std::set<std::string_view> seen;
        for (const auto& c : kClasses) {
            ASSERT_EQ(itemCount(c.cls), c.count) << c.label;
            for (int i = 1; i <= c.count; ++i) {
                const std::string where = std::string(c.label) + " #" + std::to_string(i) + " lang " +
                                          std::to_string(lang);
                const std::string_view name = itemName(c.cls, i, lang);
                expectWellFormed(name, lang, where);
                EXPECT_TRUE(seen.insert(name).second) << "duplicate name " << where << ": " << name;
                // Counted in one language only, so the total is items and not translations: 21 +
                // 21 + 13 + 10 + 10 = 75.
                if (lang == 1) ++total;
            }
        }
    }
    EXPECT_EQ(total, 75);
}

TEST(ItemNames, RejectsIndicesAndLanguagesOutOfRange) {
    for (const auto& c : kClasses) {
        SCOPED_TRACE(c.label);
        // Indices start at 1, so 0 and count + 1 are the nearest misses on either side. The
        // language is valid here, which leaves the index as the only cause of the throw.
        for (int bad : {0, -1, c.count + 1, 1000}) EXPECT_THROW(itemName(c.cls, bad, 2), std::out_of_range);
        for (int bad : {0, 4, -3}) EXPECT_THROW(itemName(c.cls, 1, bad), std::out_of_range);
        EXPECT_NO_THROW(itemName(c.cls, c.count, 3));
    }
}

TEST(WishTitles, EightUniqueWellFormedTitlesPerLanguage) {
    for (int lang = 1; lang <= 3; ++lang) {
        std::set<std::string_view> seen;
        for (int wish = 1; wish <= 8; ++wish) {
            const std::string_view t = wishTitle(wish, lang);
            expectWellFormed(t, lang, "wish " + std::to_string(wish) + " lang " + std::to_string(lang));
            EXPECT_TRUE(seen.insert(t).second) << t;
        }
    }
    // One argument is wrong at a time: a bad wish with a valid language, then a valid wish with a
    // bad language.
    for (int bad : {0, 9, -1}) EXPECT_THROW(wishTitle(bad, 1), std::out_of_range);
    for (int bad : {0, 4}) EXPECT_THROW(wishTitle(1, bad), std::out_of_range);
}

}  // namespace
