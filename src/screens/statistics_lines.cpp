// Writing the statistics out, line by line, in the player's language.
#include "screens/statistics_lines.h"

#include <algorithm>

#include "screens/phrase.h"

namespace ww {
namespace {

using history::ShareCheck;
using history::Tally;

constexpr Phrase kResults{"Результатов", "Results", "结果数"};
constexpr Phrase kKinds{"Одиночных · десяток", "Single pulls · ten-pulls", "单抽 · 十连"};
constexpr Phrase kPasses{"Потрачено звёздных пропусков", "Star passes spent", "消耗星级通行证"};
constexpr Phrase kAttempts{"Потрачено попыток", "Attempts spent", "消耗尝试次数"};
constexpr Phrase kRarities{"✦✦✦✦✦ · ✦✦✦✦", "✦✦✦✦✦ · ✦✦✦✦", "✦✦✦✦✦ · ✦✦✦✦"};
constexpr Phrase kGaps{"Между ✦✦✦✦✦: в среднем (от–до)", "Between ✦✦✦✦✦: mean (shortest–longest)",
                       "✦✦✦✦✦ 间隔：平均（最短–最长）"};
constexpr Phrase kLatestGaps{"Последние промежутки", "Latest gaps", "最近的间隔"};
constexpr Phrase kFeatured{"Выпал избранный предмет", "Featured item won", "抽中限定物品"};
// The slots take wins, five-stars that had a feature, and the share, in that order in all three
// languages, since one argument list serves them all.
constexpr Phrase kFeaturedValue{"{} из {} ({})", "{} of {} ({})", "{} / {}（{}）"};
constexpr Phrase kNone{"—", "—", "—"};
constexpr Phrase kCheckHeading{"Честность шансов (одиночных при обычном гаранте: {})",
                               "Honest odds (single pulls at the usual pity: {})",
                               "概率公正检验（普通保底的单抽：{} 次）"};
constexpr Phrase kCheckEmpty{"Честность шансов: одиночных пока нет",
                             "Honest odds: no single pulls yet", "概率公正检验：还没有单抽"};
constexpr Phrase kCheckCaption{"{}: выпало {}, обещано {}", "{}: got {}, published {}",
                               "{}：获得 {}，公布 {}"};
// The percent sign is not written after the second slot: the high end comes from percentText,
// while the low end comes from decimalText as a bare number. The Russian text has a no-break space
// before its percent sign so that a line wrap cannot part the two.
constexpr Phrase kCheckInside{"95\u00A0%: {}–{} · в пределах", "95%: {}–{} · inside",
                              "95%：{}–{} · 在范围内"};
constexpr Phrase kCheckOutside{"95\u00A0%: {}–{} · вне", "95%: {}–{} · outside",
                               "95%：{}–{} · 超出范围"};
constexpr Phrase kLuckHeading{"Удача против точных шансов", "Luck against the exact odds",
                              "对照精确概率的运气"};
constexpr Phrase kLuckGap{"Последняя ✦✦✦✦✦ на гаранте {}", "Latest ✦✦✦✦✦ at pity {}",
                          "最近一次 ✦✦✦✦✦ 在保底 {}"};
constexpr Phrase kLuckSingles{"✦✦✦✦✦ за {} одиночных", "✦✦✦✦✦ in {} single pulls",
                              "{} 次单抽中的 ✦✦✦✦✦"};
constexpr Phrase kLuckTens{"✦✦✦✦✦ за {} результатов десяток", "✦✦✦✦✦ in {} ten-pull results",
                           "{} 个十连结果中的 ✦✦✦✦✦"};
constexpr Phrase kLuckier{"удачливее {} игроков", "luckier than {} of players",
                          "比 {} 的玩家更幸运"};

// Appends the star as a string because it takes several bytes in UTF-8, which the count-and-char
// constructor of std::string cannot repeat. Zero gives an empty string.
std::string starLine(int stars) {
    std::string s;
    for (int i = 0; i < stars; ++i) {
        s += "✦";
    }
    return s;
}

std::string num(long long v) {
    return std::to_string(v);
}

// Without a result from selfCheck a single heading says there is nothing to judge yet. Otherwise a
// heading with the number of checked pulls comes first, then one line for each share, with the
// range and the verdict as its value.
void addShareLines(std::vector<StatLine>& out, const Tally& t, int language) {
    const auto check = history::selfCheck(t);
    if (!check) {
        out.push_back({std::string(say(kCheckEmpty, language)), {}, true});
        return;
    }
    out.push_back({say(kCheckHeading, language, {num(t.checkedPulls)}), {}, true});
    for (const ShareCheck& c : *check) {
        // percentText takes a fraction and decimalText the number as it is to be read, so only the
        // low end is multiplied here: a range of 0.02 to 0.05 passes 2.0 and 0.05.
        out.push_back({say(kCheckCaption, language,
                           {starLine(c.stars), percentText(c.got, language),
                            percentText(c.expected, language)}),
                       say(c.within() ? kCheckInside : kCheckOutside, language,
                           {decimalText(c.low * 100.0, language), percentText(c.high, language)})});
    }
}

// Gathers its lines in a local list first, because the heading belongs on the page only if at
// least one line follows it. A wish of 0 stands for all wishes and can yield the latest-gap line
// alone.
void addLuckLines(std::vector<StatLine>& out, const history::PullHistory& h, int wish, int language,
                  const history::LuckOdds& odds) {
    std::vector<StatLine> lines;
    // The newest five-star of the view, under the odds of the wish and kind it came from.
    const auto& results = h.results();
    // Walks from the back, where the newest result lies, and stops at the first five-star that
    // fits, so at most one such line is added.
    for (auto it = results.rbegin(); it != results.rend(); ++it) {
        if (history::starsOf(it->itemClass) == 5 && (wish == 0 || it->wish == wish)) {
            // The odds are asked for with the result's own wish, not the parameter, which is 0
            // when all wishes are on view.
            const double luck = history::gapLuck(odds, it->wish, it->tenPull, it->pity);
            lines.push_back({say(kLuckGap, language, {num(it->pity)}),
                             say(kLuckier, language, {percentText(luck, language)})});
            break;
        }
    }
    // The count of five-stars, for one wish and one kind of pull at a time: the odds of
    // the wishes and of the kinds differ, and luck is only measured like against like.
    if (wish != 0) {
        // Single pulls are counted first, then ten-pull results, each in its own pass over the
        // whole history, which also fixes the order of the two lines.
        for (const bool ten : {false, true}) {
            int pulls = 0;
            int fives = 0;
            for (const history::PullResult& r : results) {
                if (r.wish == wish && r.tenPull == ten) {
                    ++pulls;
                    fives += history::starsOf(r.itemClass) == 5 ? 1 : 0;
                }
            }
            // A kind that was never pulled has no luck to measure and gets no line: 30 singles and
            // no ten-pulls give one line, not two.
            if (pulls > 0) {
                const double luck = history::countLuck(odds, wish, ten, pulls, fives);
                lines.push_back({say(ten ? kLuckTens : kLuckSingles, language, {num(pulls)}),
                                 say(kLuckier, language, {percentText(luck, language)})});
            }
        }
    }
    if (!lines.empty()) {
        out.push_back({std::string(say(kLuckHeading, language)), {}, true});
        out.insert(out.end(), lines.begin(), lines.end());
    }
}

}  // namespace

// Builds the page from top to bottom, so the order of the calls is the order on screen: totals,
// gaps, featured wins, share check, luck. Wish 3 reads wishes[2]; 0, or a number outside 1 to 8,
// reads the overall figures.
std::vector<StatLine> statisticsLines(const history::Statistics& s, const history::PullHistory& h,
                                      int wish, int language, const history::LuckOdds* odds) {
    const history::WishStatistics& ws =
        wish >= 1 && wish <= 8 ? s.wishes[static_cast<std::size_t>(wish - 1)] : s.overall;
    const Tally& t = ws.tally;
    std::vector<StatLine> out;
    out.push_back({std::string(say(kResults, language)), num(t.results)});
    out.push_back(
        {std::string(say(kKinds, language)), num(t.singlePulls) + " · " + num(t.tenPulls)});
    out.push_back({std::string(say(kPasses, language)), num(t.passes)});
    out.push_back({std::string(say(kAttempts, language)), num(t.attempts)});
    // Index 2 holds the five-stars and index 1 the four-stars, matching the order of the stars in
    // the caption.
    out.push_back(
        {std::string(say(kRarities, language)), num(t.byStars[2]) + " · " + num(t.byStars[1])});
    // Without a mean the line stays and shows a dash, and gapMin and gapMax are not read. With
    // gaps from 10 to 80 the mean is followed by "(10–80)".
    const auto mean = history::meanGap(t);
    out.push_back(
        {std::string(say(kGaps, language)),
         mean ? decimalText(*mean, language) + " (" + num(t.gapMin) + "–" + num(t.gapMax) + ")"
              : std::string(say(kNone, language))});
    // Unlike the mean, this line is left out altogether while there are no gaps.
    if (!ws.gaps.empty()) {
        std::string latest;
        const std::size_t shown = std::min<std::size_t>(ws.gaps.size(), 6);
        for (std::size_t i = 0; i < shown; ++i) {
            // Counts back from the end, so the last gap stored is written first: with 8 gaps the
            // indices run from 7 down to 2. As i stays below the size, the unsigned subtraction
            // cannot wrap.
            latest += (i == 0 ? "" : ", ") + num(ws.gaps[ws.gaps.size() - 1 - i]);
        }
        out.push_back({std::string(say(kLatestGaps, language)), latest});
    }
    // Empty when no share can be given, and then a dash is shown. For 3 wins out of 4 the slots
    // are 3, 4 and the share as text.
    const auto won = history::featuredWinRate(t);
    out.push_back(
        {std::string(say(kFeatured, language)),
         won ? say(kFeaturedValue, language,
                   {num(t.featuredWins), num(t.fiveStarsWithFeature), percentText(*won, language)})
             : std::string(say(kNone, language))});
    addShareLines(out, t, language);
    // The pointer is followed only behind this test; with null the page ends at the share check.
    if (odds != nullptr) {
        addLuckLines(out, h, wish, language, *odds);
    }
    return out;
}

}  // namespace ww
