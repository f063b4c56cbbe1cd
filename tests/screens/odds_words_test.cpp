// How the odds write a chance in each language, at the edges where rounding would lie.
#include <gtest/gtest.h>

#include <string>

#include "screens/odds_words.h"

namespace ww {
namespace {

// Language 1 writes a decimal comma and a no-break space before the sign, language 2 a point and
// the same space, language 3 a point and no space. Exact 0 and 1 drop their decimals. With two
// decimals 0.99994 is 99.994 and rounds to 99.99, but 0.99999 would round to 100.00, so it becomes
// a bound with ">".
TEST(OddsWords, AChanceIsWrittenAsTheLanguageWritesItAndNeverRoundedIntoACertainty) {
    struct Case {
        double chance;
        int language;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {0.123456, 2, 2, "12.35\u00A0%"},
        {0.123456, 1, 2, "12,35\u00A0%"},
        {0.123456, 3, 2, "12.35%"},
        {0.008, 2, 1, "0.8\u00A0%"},
        {0.25, 1, 0, "25\u00A0%"},
        {0.0, 2, 2, "0\u00A0%"},
        {1.0, 3, 2, "100%"},
        {1.0 - 1e-15, 2, 2, "100\u00A0%"},  // rounding in the sums, not a chance left
        {1e-7, 2, 2, "<\u00A00.01\u00A0%"},
        {1e-7, 3, 2, "<0.01%"},
        {0.99999, 2, 2, ">\u00A099.99\u00A0%"},
        {0.99999, 1, 2, ">\u00A099,99\u00A0%"},
        {0.99994, 2, 2, "99.99\u00A0%"},
        {0.00005, 2, 2, "0.01\u00A0%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(percentText(c.chance, c.language, c.decimals), c.text)
            << c.chance << " in language " << c.language;
    }
}

TEST(OddsWords, EveryWordIsWrittenInEveryLanguageAndFillsItsSlots) {
    // The loop ends at CalcFeatured, so a word placed after it in the enum would go unchecked
    // until this bound moves.
    for (int w = 0; w <= static_cast<int>(OddsWord::CalcFeatured); ++w) {
        const auto word = static_cast<OddsWord>(w);
        for (int language = 1; language <= 3; ++language) {
            EXPECT_FALSE(oddsWord(word, language).empty()) << w << " in " << language;
        }
        EXPECT_NE(oddsWord(word, 1), oddsWord(word, 2)) << w;
        EXPECT_NE(oddsWord(word, 3), oddsWord(word, 2)) << w;
        // The same slots in every language.
        for (const char* slot : {"{0}", "{1}", "{2}"}) {
            // Language 2 is the reference: a slot it lacks must be absent from the others too.
            const bool english = oddsWord(word, 2).find(slot) != std::string_view::npos;
            EXPECT_EQ(oddsWord(word, 1).find(slot) != std::string_view::npos, english) << w << slot;
            EXPECT_EQ(oddsWord(word, 3).find(slot) != std::string_view::npos, english) << w << slot;
        }
    }
    // Slots are filled by number, not by position, and {2}, which has no argument, stays as
    // written.
    EXPECT_EQ(fillIn("{1} of {0}, {2}", {"a", "b"}), "b of a, {2}");
}

}  // namespace
}  // namespace ww
