// Fonts and text layout against the fonts the game really finds: every text of the game
// in the three languages has glyphs, and long texts fit their labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "content/item_names.h"
#include "content/picture.h"
#include "desktop/font_chain.h"
#include "desktop/sdl_system.h"
#include "desktop/text_layout.h"
#include "desktop/window_size.h"
#include "headless/headless_game.h"
#include "platform/text_label.h"
#include "state/menu_script.h"

namespace ww {
namespace {

// Members are built in declaration order and destroyed in reverse, so SDL is up before the font
// chain is made and outlives it. Keep `sdl` above `fonts`.
class Text : public ::testing::Test {
  protected:
    SdlSystem sdl{0};
    FontChain fonts;
};

// Item numbers, wish numbers and languages all count from 1, hence the inclusive upper bounds. The
// texts are gathered first, so that one loop can try each in both weights.
TEST_F(Text, EveryNameAndTitleInEveryLanguageHasGlyphs) {
    using content::ItemClass;
    std::vector<std::string> texts{"✦✦✦✦✦", "×10  ✦ 10", "»»", "✕", "✓"};
    for (int language = 1; language <= 3; ++language) {
        for (ItemClass c : {ItemClass::Card3, ItemClass::Card4, ItemClass::Hero4, ItemClass::Hero5,
                            ItemClass::Card5}) {
            for (int k = 1; k <= content::itemCount(c); ++k) {
                texts.emplace_back(content::itemName(c, k, language));
            }
        }
        for (int wish = 1; wish <= 8; ++wish) {
            texts.emplace_back(content::wishTitle(wish, language));
        }
    }
    for (const std::string& t : texts) {
        for (bool bold : {false, true}) {
            // `missing` returns the characters no font covers, so an empty result means the whole
            // text can be drawn.
            EXPECT_TRUE(fonts.missing(decodeUtf8(t), bold).empty()) << t;
        }
    }
}

TEST_F(Text, EveryLabelOfTheSceneHasGlyphs) {
    HeadlessGame game;
    game.frames(2);
    for (const SceneObject* o : game.scene().objects()) {
        if (const TextLabel* label = o->get<TextLabel>()) {
            // A label is checked only in the weight its own style asks for, unlike the names
            // above, which must work in both.
            EXPECT_TRUE(fonts.missing(decodeUtf8(label->text()), label->style().bold).empty())
                << o->name() << ": " << label->text();
        }
    }
}

TEST_F(Text, ACharacterNoFontHasIsReportedMissing) {
    // A private-use code point: no face draws it, and the check must say so.
    const std::u32string text = U"ab\U0010FFFDc";
    EXPECT_EQ(fonts.missing(text), std::u32string(U"\U0010FFFD"));
    // The rasteriser is given UTF-8 and decodes it itself, so this also shows that the four-byte
    // character survives the trip and is counted once.
    const RasterText r = rasteriseText(fonts, encodeUtf8(text), TextStyle{}, 1.0F, 400, 100);
    EXPECT_EQ(r.missingGlyphs, 1);
}

TEST_F(Text, ChineseAndCyrillicComeFromDifferentFacesOnOneLine) {
    const auto runs = fonts.runs(U"Жар ✦ 星", false, 40);
    // The star may share a run with a neighbour or get its own, so the number of runs is only
    // bounded from below. This has to be an ASSERT: `front()` and `back()` need a run to look at.
    ASSERT_GE(runs.size(), 2U);
    EXPECT_NE(runs.front().font, runs.back().font);
    for (const FontRun& r : runs) {
        EXPECT_NE(r.font, nullptr);
    }
}

struct FitCase {
    const char* text;
    int width;
    int height;
    bool wrap;
};

// True when every line ends where the text may break: at a space, after a hyphen or a
// slash, or beside a Chinese character; never inside a word.
bool breaksBetweenWords(std::u32string_view text, const TextLines& l) {
    // `at` walks the original text while the lines are replayed against it. For "ab cd" split as
    // "ab" and "cd", it stands on the space after the first line, a proper break. Split as "a" and
    // "b cd", it stands on "b" with "a" before it, and the result is false.
    std::size_t at = 0;
    for (std::size_t i = 0; i < l.lines.size(); ++i) {
        for (char32_t c : l.lines[i]) {
            // Spaces and newlines swallowed by a break are in the text but in no line, so they are
            // stepped over here; anything else skipped is a lost character.
            while (at < text.size() && text[at] != c) {
                if (text[at] != U' ' && text[at] != U'\n') {
                    return false;  // a character went missing
                }
                ++at;
            }
            ++at;
        }
        // The end of the last line is the end of the text, not a break, so it isn't judged.
        if (i + 1 < l.lines.size() && at < text.size()) {
            const char32_t before = text[at - 1];
            const char32_t after = text[at];
            // The threshold takes in 星 (U+661F) and the full-width comma (U+FF0C) but not ✦
            // (U+2726), which must be set off by spaces like a letter.
            const auto cjk = [](char32_t c) { return c >= 0x2E80; };
            // The space at a break is still unread here, so it is found in `after`. A line that
            // kept its trailing space would be refused, since `before` is not tested for one.
            const bool between = after == U' ' || after == U'\n' || before == U'-' ||
                                 before == U'/' || cjk(before) || cjk(after);
            if (!between) {
                return false;
            }
        }
    }
    return true;
}

class Fitting : public Text, public ::testing::WithParamInterface<FitCase> {};

TEST_P(Fitting, EveryLineFitsTheBox) {
    const FitCase c = GetParam();
    TextStyle style;
    style.size = 60.0F;
    style.wrap = c.wrap;
    const TextLines l = fitText(fonts, decodeUtf8(c.text), style, 60, c.width, c.height);
    EXPECT_TRUE(l.fits);
    EXPECT_LE(l.height, c.height);
    for (int w : l.widths) {
        EXPECT_LE(w, c.width);
    }
    // Nothing is dropped: the lines hold every character that is not a space.
    std::u32string joined;
    for (const auto& line : l.lines) {
        joined += line;
    }
    std::u32string expected;
    for (char32_t ch : decodeUtf8(c.text)) {
        if (ch != U' ' && ch != U'\n') {
            expected.push_back(ch);
        }
    }
    // Only spaces are taken out of the lines, while the expected text loses its newlines too: a
    // newline left inside a line makes the comparison fail.
    std::u32string got;
    for (char32_t ch : joined) {
        if (ch != U' ') {
            got.push_back(ch);
        }
    }
    EXPECT_EQ(got, expected);
}

// Between them the cases cover plain wrapping, one 39-letter word with nowhere to break, Chinese
// without spaces, a text held to one line, and forced newlines. `Fitting` doesn't look at
// `wordsBroken`, so the long word may be split.
INSTANTIATE_TEST_SUITE_P(
    Texts, Fitting,
    ::testing::Values(
        FitCase{"ВСТУПАЙТЕ В НАШЕ СООБЩЕСТВО И ПОЛУЧИТЕ +130 ЗВЁЗДНЫХ ПРОПУСКОВ", 860, 330, true},
        FitCase{"Недостаточнозвёздныхпропусковдляпризыва", 500, 100, true},
        FitCase{"加入我们的社区并获得一百三十张星之通行证，每天都有新的祈愿等着你", 600, 200, true},
        FitCase{"Starter wish · one attempt per ✦", 240, 60, true},
        FitCase{"×10  ✦ 10 · a label that must stay on one line", 450, 100, false},
        FitCase{"ВЫБЕРИТЕ ЯЗЫК\nCHOOSE LANGUAGE\n选择语言", 900, 260, true}));

// `pixels` is the size the fit starts from; `Fitting` uses 60 throughout instead.
struct WordCase {
    const char* text;
    int width;
    int height;
    int pixels;
};

class WholeWords : public Text, public ::testing::WithParamInterface<WordCase> {};

// Boxes the size of the real labels in a laptop's window: the text shrinks and wraps
// between words; it never comes out as "Cit / y".
TEST_P(WholeWords, ATextBreaksOnlyBetweenWordsAndStaysInItsBox) {
    const WordCase c = GetParam();
    TextStyle style;
    style.bold = true;
    const std::u32string text = decodeUtf8(c.text);
    const TextLines l = fitText(fonts, text, style, c.pixels, c.width, c.height);
    EXPECT_TRUE(l.fits);
    EXPECT_FALSE(l.wordsBroken);
    EXPECT_TRUE(breaksBetweenWords(text, l)) << encodeUtf8(l.lines.front()) << " / ...";
    EXPECT_GE(l.pixels, kSmallestTextPixels);
}

INSTANTIATE_TEST_SUITE_P(Texts, WholeWords,
                         ::testing::Values(WordCase{"Heart-Clock of the Wandering City", 160, 40,
                                                    14},
                                           WordCase{"PLAY OFFLINE, PULL FOR FREE", 150, 36, 16},
                                           WordCase{"Сердце-часы блуждающего города", 150, 40, 14},
                                           WordCase{"СМОТРЕТЬ РЕКЛАМУ", 120, 30, 14}));

// The long word can't fit a width of 120, but the height of 200 leaves room for its pieces. A
// short neighbour may share a line with a piece or stand alone, so both outcomes are accepted.
TEST_F(Text, OnlyAWordThatCannotFitAtTheSmallestSizeIsBroken) {
    TextStyle style;
    const std::u32string text = U"ab Недостаточнозвёздныхпропусковдляпризыва cd";
    const TextLines l = fitText(fonts, text, style, 30, 120, 200);
    EXPECT_TRUE(l.wordsBroken);
    EXPECT_TRUE(l.fits);
    // The short words stay whole.
    EXPECT_TRUE(l.lines.front().starts_with(U"ab ") || l.lines.front() == U"ab");
    EXPECT_TRUE(l.lines.back() == U"cd" || l.lines.back().ends_with(U" cd"));
}

// Staying inside the box ranks above the smallest legible size: seven words in 60 by 20 pixels may
// go below `kSmallestTextPixels`, but may not spill over.
TEST_F(Text, ABlockTooTallAtTheSmallestSizeShrinksRatherThanOverflow) {
    TextStyle style;
    const TextLines l = fitText(fonts, U"one two three four five six seven", style, 30, 60, 20);
    EXPECT_TRUE(l.fits);
    EXPECT_LE(l.height, 20);
    EXPECT_LT(l.pixels, kSmallestTextPixels);
}

// The smallest window the game allows: every text of every screen in every language, every
// item's name on the result panel and every wish title fit their labels in whole words, at
// a legible size, exactly as the renderer fits them.
TEST_F(Text, AtTheSmallestWindowEveryTextFitsInWholeWordsAtALegibleSize) {
    // The layout keeps its proportions, so the tighter side decides. A 1080 by 1920 layout in a
    // 600 by 540 window would scale by 540 / 1920 = 0.28125, not by 600 / 1080.
    const float scale = std::min(static_cast<float>(kMinimumWindowWidth) / kReferenceWidth,
                                 static_cast<float>(kMinimumWindowHeight) / kReferenceHeight);
    const auto check = [&](const std::string& what, std::string_view utf8, const TextStyle& style,
                           const Rect& box) {
        const std::u32string text = decodeUtf8(utf8);
        // The box is rounded down so that the text never counts on a pixel it doesn't have, while
        // the font size goes to the nearest. At 0.28125, a width of 500 gives 140 and a size of 40
        // gives 11.
        const int w = static_cast<int>(std::floor(box.w * scale));
        const int h = static_cast<int>(std::floor(box.h * scale));
        const TextLines l =
            fitText(fonts, text, style, static_cast<int>(std::lround(style.size * scale)), w, h);
        EXPECT_TRUE(l.fits && !l.wordsBroken && l.pixels >= kSmallestTextPixels &&
                    breaksBetweenWords(text, l))
            << what << ": \"" << utf8 << "\" at " << l.pixels << " px in " << w << "x" << h;
    };
    // In order of language number, since it is indexed with `language - 1`.
    const char* firstLaunch[] = {"FirstLaunchRu", "FirstLaunchEn", "FirstLaunchZh"};
    for (int language = 1; language <= 3; ++language) {
        // Each language starts from a new game, because it is chosen by a click on the
        // first-launch screen.
        HeadlessGame game;
        game.frames(1);
        ASSERT_EQ(game.click(firstLaunch[language - 1]), ClickResult::Clicked);
        game.frames(2);
        for (const SceneObject* o : game.scene().objects()) {
            const TextLabel* label = o->get<TextLabel>();
            // Labels still empty at this point have nothing to fit; the result panel's name and
            // the wish title are tried below with every text they can be given.
            if (label != nullptr && !label->text().empty()) {
                check(o->name(), label->text(), label->style(), o->rect());
            }
        }
        const SceneObject& name = game.menu().NameLoot->owner();
        using content::ItemClass;
        for (ItemClass c : {ItemClass::Card3, ItemClass::Card4, ItemClass::Hero4, ItemClass::Hero5,
                            ItemClass::Card5}) {
            for (int k = 1; k <= content::itemCount(c); ++k) {
                check("NameLoot", content::itemName(c, k, language), game.menu().NameLoot->style(),
                      name.rect());
            }
        }
        // The collection's name rows: every item's name in every row's box.
        std::set<std::tuple<float, float, float>> rows;
        for (const SceneObject* o : game.scene().objects()) {
            const TextLabel* label = o->get<TextLabel>();
            // Climbs the parents until it meets the collection's panel; `up` ends null for a label
            // that isn't inside it.
            const SceneObject* up = o->parent();
            while (up != nullptr && up->name() != "Inventory_Bg") {
                up = up->parent();
            }
            // `insert` comes last so that only labels passing the other tests are recorded. Rows
            // with the same width, height and text size would fit alike, so one of them stands for
            // the rest.
            if (label == nullptr || up == nullptr || label->style().align != TextAlign::Left ||
                !rows.insert({o->rect().w, o->rect().h, label->style().size}).second) {
                continue;
            }
            for (ItemClass c : {ItemClass::Card3, ItemClass::Card4, ItemClass::Hero4,
                                ItemClass::Hero5, ItemClass::Card5}) {
                for (int k = 1; k <= content::itemCount(c); ++k) {
                    check(o->name(), content::itemName(c, k, language), label->style(), o->rect());
                }
            }
        }
        // Without this, a renamed panel or a changed alignment would leave the loop above checking
        // nothing, and the test would still pass.
        EXPECT_FALSE(rows.empty());
        const SceneObject& title = game.object("WishTitle");
        for (int wish = 1; wish <= 8; ++wish) {
            check("WishTitle", content::wishTitle(wish, language), title.get<TextLabel>()->style(),
                  title.rect());
        }
    }
}

// Fitting only ever shrinks: the box has room for much larger letters, yet the size asked for is
// kept.
TEST_F(Text, AShortTextKeepsItsSize) {
    TextStyle style;
    style.size = 40.0F;
    const TextLines l = fitText(fonts, U"OK", style, 40, 600, 100);
    EXPECT_EQ(l.pixels, 40);
    EXPECT_EQ(l.lines.size(), 1U);
}

TEST(Utf8, BrokenSequencesBecomeReplacementCharacters) {
    // 0xC3 opens a two-byte sequence that the end of the text cuts short, which gives one
    // replacement character.
    EXPECT_EQ(decodeUtf8("a\xC3"), U"a\uFFFD");
    EXPECT_EQ(decodeUtf8("\xE2\x9C\xA6x"), U"✦x");
    // Each byte of the refused pair is replaced separately, so two come out.
    EXPECT_EQ(decodeUtf8("\xC0\x80"), U"\uFFFD\uFFFD");  // an overlong zero
    EXPECT_EQ(encodeUtf8(decodeUtf8("Жар 星 ✦")), "Жар 星 ✦");
}

}  // namespace
}  // namespace ww
