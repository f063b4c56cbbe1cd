// The odds screen: what it reads, when it works the odds out again, and how every figure
// is written from the odds of the wish on show.
#include "screens/odds_script.h"

#include <algorithm>
#include <string>

#include "content/item_names.h"
#include "screens/main_camera.h"
#include "screens/odds_words.h"
#include "screens/tab_colours.h"
#include "screens/wish_on_show.h"
#include "state/menu_script.h"
#include "warp/wish_table.h"

namespace ww {
namespace {

// Each frame gathers the wish, its pity, the language, the tabs and the count into one Reading,
// and goes no further while that equals the last one written. A changed wish or pity first goes
// through follow(), which replaces odds_; write() then redoes the labels, bars and marker. The tab
// and count handlers store their value and leave the figures to the next frame. The helpers that
// write() calls once the odds are known to be modelled read odds_ and source_ unchecked, so
// follow() must have run before them and left odds_ filled.
constexpr int kDecimals = 2;

// Any other number makes onFrame() leave the labels as they are, although oddsWord() would fall
// back to English.
bool isLanguage(int language) {
    return language >= 1 && language <= 3;
}

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// The chance of a hit within `pulls` pulls; none within none.
double within(const odds::Passage& passage, int pulls) {
    if (pulls < 1) {
        return 0.0;
    }
    // Entry 0 is one pull, so 10 pulls read entry 9. at() throws past the end of the passage;
    // tablePullsFor() asks for enough pulls to cover the calculator.
    return passage.within.at(at(pulls - 1));
}

// The most pulls the calculator can ask of a wish: its whole range in passes bought as
// ten-pulls, or in pulls, whichever is more.
int tablePullsFor(const WishRow& row) {
    // Whole ten-pulls only, as in spend(). If one cost 8 passes and gave 10 results, 1000 passes
    // would buy 125 of them, so the odds would have to reach 1250 pulls, not 1000.
    const int tenPulls = OddsScript::kMostCount / row.tenPullPasses;
    return std::max(OddsScript::kMostCount, tenPulls * kTenPullResults);
}

double shareOf(const std::vector<odds::ItemShare>& items, content::ItemClass itemClass, int item) {
    for (const odds::ItemShare& s : items) {
        if (s.itemClass == itemClass && s.item == item) {
            return s.share;
        }
    }
    // An item that is not in the list gets a share of 0, which is written as a plain 0 %.
    return 0.0;
}

}  // namespace

void OddsScript::onFrame() {
    if (!Odds_Bg->isShown()) {
        // What the screen was last given stays as it is until it is back, and is then
        // compared with what it should show.
        sleepUntilShown(*Odds_Bg);
        return;
    }
    const MenuScript& menu = menu_.of(scene());
    const int wish = wishOnShow(menu);
    if (wish == 0 || !isLanguage(menu.language)) {
        return;
    }
    if (wish == 0) {
        return;
    }
    // The pull counter is a member of the main controller that the wish's row points to, so each
    // wish brings its own count into the comparison.
    const Source source{.wish = wish,
                        .state = {.garantFiveStar = menu.garantFiveStar,
                                  .garantFoStar = menu.garantFoStar,
                                  .wishPulls = menu.*wishRow(wish).pulls}};
    const Reading reading{
        .source = source, .language = menu.language, .mode = mode_, .unit = unit_, .count = count_};
    // Reading holds everything the labels depend on. A new input to the figures has to be added to
    // it, or a change in that input alone would not reach the screen.
    if (shown_ == reading) {
        return;
    }
    // A change of tab, count or language leaves source_ equal, so the labels are rewritten from
    // the odds already worked out.
    if (source_ != source) {
        follow(source);
    }
    write(reading);
    // Set after write(), so that if writing throws, the next frame does not take the labels for up
    // to date.
    shown_ = reading;
}

void OddsScript::follow(const Source& source) {
    source_ = source;
    // Cleared first: when the new pity is unsupported, odds_ stays empty, and write() takes that
    // as the sign to show the notice instead of the last wish's figures.
    odds_.reset();
    // A hand-edited save can hold thresholds play never makes; the game then plays rules
    // the odds do not model, so the screen says so instead of showing other odds.
    if (odds::unsupportedReason(source.state).empty()) {
        odds_ = odds::wishOdds(source.wish, source.state, tablePullsFor(wishRow(source.wish)));
    }
}

void OddsScript::ShowMode(int i) {
    if (i == kSingle || i == kTen) {
        mode_ = i;
        // The tabs change colour at once; the figures follow in the next onFrame(), where mode_
        // makes the Reading differ.
        colourTabs(*SingleTab, *TenTab, i);
    }
}

void OddsScript::ShowUnit(int i) {
    if (i == kPulls || i == kPasses) {
        unit_ = i;
        colourTabs(*PullsTab, *PassesTab, i);
    }
}

void OddsScript::ChangeCount(int by) {
    // Steps are small and the count stays within 1..kMostCount, so this cannot overflow.
    const long long next = static_cast<long long>(count_) + by;
    count_ = static_cast<int>(std::clamp(next, 1LL, static_cast<long long>(kMostCount)));
}

// Needs odds_ filled. The reference points into odds_, so it must not be kept past the next
// follow().
const odds::ModeOdds& OddsScript::modeOdds() const {
    return mode_ == kTen ? odds_->ten : odds_->single;
}

// Turns the count into purchases, results and costs. In pulls the purchases round up, in passes
// they round down, and the costs are those of whole purchases either way.
OddsScript::Spend OddsScript::spend() const {
    const WishRow& row = wishRow(source_->wish);
    const bool ten = mode_ == kTen;
    const int passEach = ten ? row.tenPullPasses : kSinglePullCost;
    // A row with 0 attempts for a ten-pull costs no attempts for a single pull either.
    const int attemptEach = row.tenPullAttempts == 0 ? 0
                            : ten                    ? row.tenPullAttempts
                                                     : kSinglePullCost;
    const int perPurchase = ten ? kTenPullResults : 1;
    Spend s;
    if (unit_ == kPulls) {
        // The count is pulls: as many purchases as it takes to see that many results.
        s.pulls = count_;
        // Rounds up: with 10 results to a purchase, 25 pulls need (25 + 9) / 10 = 3 ten-pulls.
        // s.pulls stays 25, so the chance is for the count asked, while the passes pay for all 3.
        s.purchases = (count_ + perPurchase - 1) / perPurchase;
    } else {
        // Rounds down, as part of a purchase cannot be bought: at 8 passes for 10 results, 25
        // passes buy 3 ten-pulls, which is 30 pulls for 24 passes. Too few passes for one purchase
        // give 0 pulls, and within() answers that with 0.
        s.purchases = count_ / passEach;
        s.pulls = s.purchases * perPurchase;
    }
    s.passes = static_cast<long>(s.purchases) * passEach;
    s.attempts = static_cast<long>(s.purchases) * attemptEach;
    return s;
}

void OddsScript::write(const Reading& reading) {
    const int lang = reading.language;
    TitleText->setText(oddsWord(OddsWord::Title, lang));
    WishText->setText(content::wishTitle(reading.source.wish, lang));
    SingleTabText->setText(oddsWord(OddsWord::ModeSingle, lang));
    TenTabText->setText(oddsWord(OddsWord::ModeTen, lang));
    // The title, the wish and the mode tabs are written either way; everything under OddsBody
    // needs odds. When it is hidden its labels keep their old text, unseen, until the odds are
    // modelled again.
    const bool modelled = odds_.has_value();
    OddsBody->setShown(modelled);
    NotModelledText->owner().setShown(!modelled);
    if (!modelled) {
        NotModelledText->setText(oddsWord(OddsWord::NotModelled, lang));
        return;
    }
    writeNext(lang);
    writeTable(lang);
    writeChart(lang);
    writeItems(lang);
    writeCalculator(lang);
}

void OddsScript::writeNext(int lang) {
    const odds::WishOdds& o = *odds_;
    NextSingleText->setText(fillIn(oddsWord(OddsWord::NextSingle, lang),
                                   {percentText(o.nextSingle.five, lang, kDecimals),
                                    percentText(o.nextSingle.four, lang, kDecimals),
                                    percentText(o.nextSingle.three, lang, kDecimals)}));
    NextTenText->setText(fillIn(oddsWord(OddsWord::NextTen, lang),
                                {percentText(o.nextTenFive, lang, kDecimals),
                                 percentText(o.nextTenFourOrMore, lang, kDecimals)}));
}

void OddsScript::writeTable(int lang) {
    const odds::ModeOdds& m = modeOdds();
    TableHead.at(0)->setText(oddsWord(OddsWord::TablePulls, lang));
    TableHead.at(1)->setText(oddsWord(OddsWord::TableFive, lang));
    TableHead.at(2)->setText(oddsWord(OddsWord::TableFeatured, lang));
    // The cells lie row after row, three to a row: the row for 50 pulls is r = 2 and fills cells
    // 6, 7 and 8.
    for (std::size_t r = 0; r < kTableRows.size(); ++r) {
        const int n = kTableRows[r];
        TableCells.at(r * 3)->setText(std::to_string(n));
        TableCells.at(r * 3 + 1)->setText(percentText(within(m.fiveStar, n), lang, kDecimals));
        TableCells.at(r * 3 + 2)->setText(
            m.featured ? percentText(within(*m.featured, n), lang, kDecimals) : "—");
    }
}

void OddsScript::writeChart(int lang) {
    const odds::ModeOdds& m = modeOdds();
    ChartTitle->setText(
        fillIn(oddsWord(OddsWord::ChartTitle, lang), {std::to_string(kChartPulls)}));
    ChartAxisText->setText(oddsWord(OddsWord::ChartAxis, lang));
    LegendFiveText->setText(oddsWord(OddsWord::LegendFive, lang));
    LegendFeaturedText->setText(oddsWord(OddsWord::LegendFeatured, lang));
    LegendFeatured->setShown(m.featured.has_value());
    for (std::size_t i = 0; i < kChartRules.size(); ++i) {
        // The rule is a percentage and percentText() takes a chance, so 25 goes in as 0.25. 100
        // becomes exactly 1 and is written as 100 %, not as a bound.
        ChartRuleTexts.at(i)->setText(percentText(kChartRules[i] / 100.0, lang, 0));
    }
    // A column stands on the chart's floor and is as tall as its chance.
    auto raise = [this](Image& bar, double chance) {
        const Rect column = bar.owner().rect();
        const float height = static_cast<float>(chance) * ChartArea.h;
        // y is the top edge and grows downwards, so a taller bar starts higher: in an area 200
        // high, a chance of 0.25 gives a height of 50 and a top 150 below the area's own. x and
        // width stay as the scene set them.
        bar.owner().setRect({column.x, ChartArea.y + ChartArea.h - height, column.w, height});
    };
    for (int i = 0; i < kChartColumns; ++i) {
        // Column 0 stands for 5 pulls and column 59 for 300, the chart's full range.
        const int n = (i + 1) * kChartStep;
        raise(*FiveBars.at(at(i)), within(m.fiveStar, n));
        Image& featured = *FeaturedBars.at(at(i));
        // Set on every write, because the bars may have been hidden for a wish without a featured
        // item.
        featured.owner().setShown(m.featured.has_value());
        if (m.featured) {
            raise(featured, within(*m.featured, n));
        }
    }
}

void OddsScript::writeItems(int lang) {
    const odds::ModeOdds& m = modeOdds();
    const WishRow& row = wishRow(source_->wish);
    if (m.featuredShare) {
        FeaturedText->setText(fillIn(oddsWord(OddsWord::Featured, lang),
                                     {content::itemName(row.featuredClass, row.featuredItem, lang),
                                      percentText(*m.featuredShare, lang, kDecimals)}));
    } else {
        FeaturedText->setText(oddsWord(OddsWord::NoFeatured, lang));
    }
    // Counts the labels filled, across heroes and cards together; it then chooses the heading and
    // tells where hiding starts.
    std::size_t next = 0;
    for (const RateUp* rateUp : {&row.heroRateUp, &row.cardRateUp}) {
        if (rateUp->show == nullptr) {
            continue;
        }
        for (int item : rateUp->items) {
            // Rate-ups beyond the labels there are get left out. The break ends this list only,
            // but next stays at the limit, so the following list stops at its first item too.
            if (next == kRateUps) {
                break;
            }
            const content::ItemClass itemClass = rateUp->show->itemClass;
            TextLabel& label = *RateUpTexts.at(next++);
            // An earlier wish with fewer rate-ups may have hidden this label.
            label.owner().setShown(true);
            label.setText(
                fillIn(oddsWord(OddsWord::RateUpItem, lang),
                       {content::itemName(itemClass, item, lang),
                        percentText(shareOf(m.items.four, itemClass, item), lang, kDecimals)}));
        }
    }
    RateUpHeading->setText(
        oddsWord(next == 0 ? OddsWord::NoRateUp : OddsWord::RateUpHeading, lang));
    // Labels past the last one filled may still hold another wish's items.
    for (; next < kRateUps; ++next) {
        RateUpTexts.at(next)->owner().setShown(false);
    }
}

void OddsScript::writeCalculator(int lang) {
    const odds::ModeOdds& m = modeOdds();
    const WishRow& row = wishRow(source_->wish);
    CalcHeading->setText(oddsWord(OddsWord::CalcHeading, lang));
    PullsTabText->setText(oddsWord(OddsWord::UnitPulls, lang));
    PassesTabText->setText(oddsWord(OddsWord::UnitPasses, lang));
    CountText->setText(std::to_string(count_));

    const Spend s = spend();
    // Single pulls give one result each, so their text needs no separate number of pulls.
    std::string spent = mode_ == kTen
                            ? fillIn(oddsWord(OddsWord::SpendTen, lang),
                                     {std::to_string(s.purchases), std::to_string(s.pulls),
                                      std::to_string(s.passes)})
                            : fillIn(oddsWord(OddsWord::SpendSingle, lang),
                                     {std::to_string(s.purchases), std::to_string(s.passes)});
    if (row.tenPullAttempts > 0) {
        spent += fillIn(oddsWord(OddsWord::SpendAttempts, lang), {std::to_string(s.attempts)});
    }
    SpendText->setText(spent);
    CalcFiveText->setText(fillIn(oddsWord(OddsWord::CalcFive, lang),
                                 {percentText(within(m.fiveStar, s.pulls), lang, kDecimals)}));
    CalcFeaturedText->setText(
        m.featured ? fillIn(oddsWord(OddsWord::CalcFeatured, lang),
                            {percentText(within(*m.featured, s.pulls), lang, kDecimals)})
                   : std::string(oddsWord(OddsWord::NoFeatured, lang)));

    // The marker stands where the calculator's pulls fall on the chart.
    const bool charted = s.pulls >= 1 && s.pulls <= kChartPulls;
    ChartMarker->owner().setShown(charted);
    if (charted) {
        const Rect marker = ChartMarker->owner().rect();
        // 150 of 300 pulls lands in the middle of the area. Half the marker's width is then taken
        // off, so its centre and not its left edge marks the spot.
        const float x = ChartArea.x +
                        ChartArea.w * static_cast<float>(s.pulls) / static_cast<float>(kChartPulls);
        ChartMarker->owner().setRect({x - marker.w / 2.0F, marker.y, marker.w, marker.h});
    }
}

std::vector<Operation> OddsScript::operations() {
    // The handlers capture this, so the controller must outlive the list it returns.
    return {
        {"ShowMode", true, [this](int i) { ShowMode(i); }},
        {"ShowUnit", true, [this](int i) { ShowUnit(i); }},
        {"ChangeCount", true, [this](int by) { ChangeCount(by); }},
    };
}

}  // namespace ww
