// The words of the pity line and the odds screen in the three languages, and how a chance
// is written in each: the decimal comma in Russian, the sign set apart in Russian and
// English, and never a rounded 0 % or 100 % for a chance that is neither.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace ww {

enum class OddsWord {
    // The pity line on the menu.
    PityGrows,      // {0} next chance, {1} added per miss, {2} the highest
    PityAtTop,      // {0} next chance, already the highest
    GuaranteeNext,  // the next ten-pull brings the sure five-star
    GuaranteeIn,    // {0} ten-pulls to the sure five-star
    NotModelled,    // a save whose pity play never makes
    OddsButton,
    // The odds screen.
    Title,
    ModeSingle,
    ModeTen,
    NextSingle,  // {0} five-star, {1} four-star, {2} three-star
    NextTen,     // {0} a five-star, {1} a four-star or better
    TablePulls,
    TableFive,
    TableFeatured,
    ChartTitle,  // {0} the most pulls drawn
    LegendFive,
    LegendFeatured,
    ChartAxis,
    Featured,  // {0} the item, {1} its share of the five-stars
    NoFeatured,
    RateUpHeading,
    RateUpItem,  // {0} the item, {1} its share of the four-stars
    NoRateUp,
    CalcHeading,
    UnitPulls,
    UnitPasses,
    SpendSingle,    // {0} single pulls, {1} passes
    SpendTen,       // {0} ten-pulls, {1} pulls, {2} passes
    SpendAttempts,  // {0} attempts, after a spend on the wish that spends them
    CalcFive,       // {0}
    CalcFeatured,   // {0}
};

// The word in language 1 Russian, 2 English or 3 Chinese; English for anything else.
[[nodiscard]] std::string_view oddsWord(OddsWord word, int language);

// The pattern with {0}, {1}, ... replaced by the values in order.
[[nodiscard]] std::string fillIn(std::string_view pattern,
                                 std::initializer_list<std::string_view> values);

// A chance (0..1) as a percentage with `decimals` places, as the language writes it. A
// chance that rounds to 0 or to 100 without being so is written as "< 0.01 %" or
// "> 99.99 %": the screen must not promise what the odds do not.
[[nodiscard]] std::string percentText(double chance, int language, int decimals);

}  // namespace ww
