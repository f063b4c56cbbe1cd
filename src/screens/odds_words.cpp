// The odds' words, one row per word: Russian, English, Chinese.
#include "screens/odds_words.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>

namespace ww {
namespace {

// Looks a word up by its place in a fixed table, fills values into its numbered slots, and writes
// chances as percentages in the manner of each language. A caller takes a pattern from oddsWord(),
// turns its chances into text with percentText(), and hands both to fillIn(). The table must keep
// the order of OddsWord, which is checked when the code is compiled. No state is kept between
// calls.
struct WordRow {
    // Read by the order check below and not by the look-up, which goes by the row's place.
    OddsWord word;
    std::string_view ru;
    std::string_view en;
    std::string_view zh;
};

using W = OddsWord;

// clang-format off
constexpr std::array<WordRow, 31> kWords{{
    {W::PityGrows, "Следующий призыв: {0} на пять звёзд, +{1} за каждый призыв без них, до {2}", "Next pull: {0} for a five-star, +{1} with each pull that misses, up to {2}", "下一抽出五星：{0}，每次未出五星 +{1}，最高 {2}"},
    {W::PityAtTop, "Следующий призыв: {0} на пять звёзд — выше шанс не поднимется", "Next pull: {0} for a five-star, as high as it climbs", "下一抽出五星：{0}，已升到最高"},
    {W::GuaranteeNext, "Следующий десятикратный призыв принесёт верные пять звёзд", "The next ten-pull brings a sure five-star", "下一次十连必出五星"},
    {W::GuaranteeIn, "Десятикратных призывов до верных пяти звёзд: {0}", "Ten-pulls to a sure five-star: {0}", "距离必出五星还需十连：{0} 次"},
    {W::NotModelled, "Шансы появятся снова после следующих пяти звёзд", "The odds show again after the next five-star", "下次出五星后再显示概率"},
    {W::OddsButton, "ШАНСЫ", "ODDS", "概率"},
    {W::Title, "ШАНСЫ", "ODDS", "概率"},
    {W::ModeSingle, "По одному", "Single pulls", "单抽"},
    {W::ModeTen, "По десять", "Ten-pulls", "十连"},
    {W::NextSingle, "Следующий одиночный призыв: 5✦ {0} · 4✦ {1} · 3✦ {2}", "Next single pull: 5✦ {0} · 4✦ {1} · 3✦ {2}", "下一次单抽：5✦ {0} · 4✦ {1} · 3✦ {2}"},
    {W::NextTen, "Следующий десятикратный: пять звёзд {0} · четыре и выше {1}", "Next ten-pull: a five-star {0} · four-star or better {1}", "下一次十连：五星 {0} · 四星及以上 {1}"},
    {W::TablePulls, "Призывов", "Pulls", "抽数"},
    {W::TableFive, "Пять звёзд", "A five-star", "五星"},
    {W::TableFeatured, "Избранный предмет", "The featured item", "主打物品"},
    {W::ChartTitle, "Шанс получить за N призывов, N до {0}", "The chance within N pulls, N up to {0}", "N 抽之内获得的概率（N 至 {0}）"},
    {W::LegendFive, "пять звёзд", "a five-star", "五星"},
    {W::LegendFeatured, "избранный предмет", "the featured item", "主打物品"},
    {W::ChartAxis, "призывы", "pulls", "抽数"},
    {W::Featured, "Избранный предмет: {0} — {1} от пяти звёзд", "Featured: {0}, {1} of the five-stars", "主打物品：{0}，占五星的 {1}"},
    {W::NoFeatured, "В этом призыве нет избранного предмета", "This wish has no featured item", "此祈愿没有主打物品"},
    {W::RateUpHeading, "Чаще других среди четырёх звёзд:", "Rate-up among the four-stars:", "四星中概率提升："},
    {W::RateUpItem, "{0} — {1}", "{0}: {1}", "{0}：{1}"},
    {W::NoRateUp, "Среди четырёх звёзд никто не выпадает чаще других", "No four-star comes more often than the rest", "四星中没有概率提升的物品"},
    {W::CalcHeading, "Калькулятор", "Calculator", "计算器"},
    {W::UnitPulls, "Призывы", "Pulls", "抽数"},
    {W::UnitPasses, "Пропуски", "Passes", "通行证"},
    {W::SpendSingle, "Одиночных призывов: {0} · пропусков: {1}", "Single pulls: {0} · passes: {1}", "单抽：{0} 次 · 通行证：{1}"},
    {W::SpendTen, "Десятикратных: {0} · призывов: {1} · пропусков: {2}", "Ten-pulls: {0} · pulls: {1} · passes: {2}", "十连：{0} 次 · 抽数：{1} · 通行证：{2}"},
    {W::SpendAttempts, " · попыток: {0}", " · attempts: {0}", " · 尝试：{0}"},
    {W::CalcFive, "Пять звёзд среди них: {0}", "A five-star among them: {0}", "其中出五星：{0}"},
    {W::CalcFeatured, "Избранный предмет среди них: {0}", "The featured item among them: {0}", "其中出主打物品：{0}"},
}};
// clang-format on

static_assert(
    [] {
        // Swapped rows stop the build. So does a row taken out without lowering the array's size:
        // the last place is then filled with zeros, and its word is 0 instead of 30.
        for (std::size_t i = 0; i < kWords.size(); ++i) {
            if (kWords[i].word != static_cast<OddsWord>(i)) {
                return false;
            }
        }
        return true;
    }(),
    "the odds' words are listed in their order");

// Chances this close to 0 or 1 are rounding, not odds.
constexpr double kRounding = 1e-12;

// Rounds to the given places and writes the decimal comma for Russian: 12.345 with one place
// becomes "12,3" there and "12.3" elsewhere.
std::string fixed(double value, int decimals, int language) {
    char digits[32];
    // snprintf cuts off whatever does not fit; a percentage up to 100 with the few places used
    // here is far shorter than the buffer.
    std::snprintf(digits, sizeof digits, "%.*f", decimals, value);
    std::string text = digits;
    if (language == 1) {
        for (char& c : text) {
            if (c == '.') {
                c = ',';
            }
        }
    }
    return text;
}

std::string withSign(const std::string& number, int language) {
    // Chinese writes the sign close up; Russian and English set it apart, with a space that
    // never breaks the number from its sign.
    return language == 3 ? number + "%" : number + "\u00A0%";
}

// The sign before a bound follows the same spacing as withSign(): close up in Chinese, and a
// no-break space after it in the others.
std::string bound(const char* sign, int language) {
    return language == 3 ? std::string(sign) : std::string(sign) + "\u00A0";
}

}  // namespace

std::string_view oddsWord(OddsWord word, int language) {
    // The rows are in the words' order, so a word is its row's place; the pity line asks
    // for its button's word whenever the pity moves.
    const auto at = static_cast<std::size_t>(word);
    // A negative value turns into a huge one in the cast, so this one test covers both ends. The
    // answer is then an empty view.
    if (at >= kWords.size()) {
        return {};
    }
    const WordRow& row = kWords[at];
    // The views point at string literals, so a caller may keep them for as long as the program
    // runs.
    return language == 1 ? row.ru : language == 3 ? row.zh : row.en;
}

// Goes through the pattern once and does not look for slots inside the values, so an item name
// with braces in it comes out as it is. A slot may be used twice or out of order, since its digit
// picks the value.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(pattern.size() + 32);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A slot is exactly three characters with a single digit, so {0} to {9} are the ones there
        // can be. The length test comes before the reads, and a lone brace near the end is copied
        // as text.
        const bool slot = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
                          pattern[i + 1] >= '0' && pattern[i + 1] <= '9';
        // values.size() stands for "no slot here". A slot whose number has no value fails the next
        // test in the same way and stays in the text as written.
        const auto index = slot ? static_cast<std::size_t>(pattern[i + 1] - '0') : values.size();
        if (index < values.size()) {
            out += *(values.begin() + index);
            // Skips the digit and the closing brace; the loop's own step passes the opening one.
            i += 2;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string percentText(double chance, int language, int decimals) {
    // 0.01 for two places, 1 for none.
    const double step = std::pow(10.0, -decimals);  // the smallest percentage written
    const double percent = 100.0 * chance;
    // Chances that are 0 or 1 but for rounding are settled first and written without decimals.
    // Further down they would be taken for bounds, and an impossible result would read "< 0.01 %".
    if (chance <= kRounding) {
        return withSign("0", language);
    }
    if (chance >= 1.0 - kRounding) {
        return withSign("100", language);
    }
    // Below half a step the number would round to zero. With two places, a chance of 0.00004 is
    // 0.004 %, under the limit of 0.005, and is written as "< 0.01 %".
    if (percent < step / 2.0) {
        return bound("<", language) + withSign(fixed(step, decimals, language), language);
    }
    // The same at the top: 0.99996 is 99.996 %, past the limit of 99.995, and is written as ">
    // 99.99 %" where plain rounding would give 100.00.
    if (percent >= 100.0 - step / 2.0) {
        return bound(">", language) + withSign(fixed(100.0 - step, decimals, language), language);
    }
    return withSign(fixed(percent, decimals, language), language);
}

}  // namespace ww
