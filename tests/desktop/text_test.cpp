// Fonts and text layout against the fonts the game really finds: every text of the game
// in the three languages has glyphs, and long texts fit their labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/item_names.h"
#include "desktop/font_chain.h"
#include "desktop/sdl_system.h"
#include "desktop/text_layout.h"
#include "headless/headless_game.h"
#include "platform/text_label.h"

namespace ww {
namespace {

class Text : public ::testing::Test {
  protected:
    SdlSystem sdl{0};
    FontChain fonts;
};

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
            EXPECT_TRUE(fonts.missing(decodeUtf8(t), bold).empty()) << t;
        }
    }
}

TEST_F(Text, EveryLabelOfTheSceneHasGlyphs) {
    HeadlessGame game;
    game.frames(2);
    for (const SceneObject* o : game.scene().objects()) {
        if (const TextLabel* label = o->get<TextLabel>()) {
            EXPECT_TRUE(fonts.missing(decodeUtf8(label->text()), label->style().bold).empty())
                << o->name() << ": " << label->text();
        }
    }
}

TEST_F(Text, ACharacterNoFontHasIsReportedMissing) {
    // A private-use code point: no face draws it, and the check must say so.
    const std::u32string text = U"ab\U0010FFFDc";
    EXPECT_EQ(fonts.missing(text), std::u32string(U"\U0010FFFD"));
    const RasterText r = rasteriseText(fonts, encodeUtf8(text), TextStyle{}, 1.0F, 400, 100);
    EXPECT_EQ(r.missingGlyphs, 1);
}

TEST_F(Text, ChineseAndCyrillicComeFromDifferentFacesOnOneLine) {
    const auto runs = fonts.runs(U"Жар ✦ 星", false, 40);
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
    std::u32string got;
    for (char32_t ch : joined) {
        if (ch != U' ') {
            got.push_back(ch);
        }
    }
    EXPECT_EQ(got, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Fitting,
    ::testing::Values(
        FitCase{"ВСТУПАЙТЕ В НАШЕ СООБЩЕСТВО И ПОЛУЧИТЕ +130 ЗВЁЗДНЫХ ПРОПУСКОВ", 860, 330, true},
        FitCase{"Недостаточнозвёздныхпропусковдляпризыва", 500, 100, true},
        FitCase{"加入我们的社区并获得一百三十张星之通行证，每天都有新的祈愿等着你", 600, 200, true},
        FitCase{"Starter wish · one attempt per ✦", 240, 60, true},
        FitCase{"×10  ✦ 10 · a label that must stay on one line", 450, 100, false},
        FitCase{"ВЫБЕРИТЕ ЯЗЫК\nCHOOSE LANGUAGE\n选择语言", 900, 260, true}));

TEST_F(Text, AShortTextKeepsItsSize) {
    TextStyle style;
    style.size = 40.0F;
    const TextLines l = fitText(fonts, U"OK", style, 40, 600, 100);
    EXPECT_EQ(l.pixels, 40);
    EXPECT_EQ(l.lines.size(), 1U);
}

TEST(Utf8, BrokenSequencesBecomeReplacementCharacters) {
    EXPECT_EQ(decodeUtf8("a\xC3"), U"a\uFFFD");
    EXPECT_EQ(decodeUtf8("\xE2\x9C\xA6x"), U"✦x");
    EXPECT_EQ(decodeUtf8("\xC0\x80"), U"\uFFFD\uFFFD");  // an overlong zero
    EXPECT_EQ(encodeUtf8(decodeUtf8("Жар 星 ✦")), "Жар 星 ✦");
}

}  // namespace
}  // namespace ww
