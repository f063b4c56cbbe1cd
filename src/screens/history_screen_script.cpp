// Filtering, paging and writing the history screen.
#include "screens/history_screen_script.h"

#include <algorithm>
#include <iterator>

#include "content/item_names.h"
#include "history/history_script.h"
#include "history/statistics.h"
#include "history/utc_time.h"
#include "platform/scene.h"
#include "presentation/item_catalogue.h"
#include "screens/main_camera.h"
#include "screens/phrase.h"
#include "screens/statistics_lines.h"
#include "screens/tab_colours.h"
#include "state/menu_script.h"

namespace ww {
namespace {

using content::ItemClass;

// Each phrase holds its Russian, English and Chinese wording in that order, matching languages 1,
// 2 and 3.
constexpr Phrase kMenuButton{"ИСТОРИЯ", "HISTORY", "祈愿记录"};
constexpr Phrase kTitle{"История призывов", "Wish history", "祈愿记录"};
constexpr Phrase kResultsTab{"Результаты", "Results", "结果"};
constexpr Phrase kStatsTab{"Статистика", "Statistics", "统计"};
constexpr Phrase kAllWishes{"Все призывы", "All wishes", "全部祈愿"};
constexpr Phrase kAllRarities{"Все", "All", "全部"};
constexpr Phrase kThree{"Три звезды ✦✦✦", "Three stars ✦✦✦", "三星 ✦✦✦"};
constexpr Phrase kFour{"Четыре звезды ✦✦✦✦", "Four stars ✦✦✦✦", "四星 ✦✦✦✦"};
constexpr Phrase kFive{"Пять звёзд ✦✦✦✦✦", "Five stars ✦✦✦✦✦", "五星 ✦✦✦✦✦"};
// The {} places take the values handed to say(): here the pity count, and in kPage the page number
// followed by the page count.
constexpr Phrase kPity{"гарант {}", "pity {}", "保底 {}"};
constexpr Phrase kPage{"Стр. {} из {}", "Page {} of {}", "第 {} 页，共 {} 页"};
constexpr Phrase kNothingYet{"Здесь пока пусто: загадайте желание!",
                             "Nothing here yet: make a wish!", "这里还没有记录：去祈愿吧！"};
constexpr Phrase kNothingMatches{"Нет результатов для этого выбора", "No results for this choice",
                                 "没有符合条件的结果"};

// The rarity's colour, as the result panel's glow shows it: blue, purple, gold.
constexpr Color kRarityColour[3] = {
    {0.55F, 0.75F, 1.0F, 1.0F}, {0.8F, 0.6F, 1.0F, 1.0F}, {1.0F, 0.82F, 0.35F, 1.0F}};

// Where a class's pictures are in ItemSprites: the catalogue's order of classes.
std::size_t classSlot(ItemClass c) {
    const auto* at = std::find(std::begin(catalogue::kClasses), std::end(catalogue::kClasses), c);
    return static_cast<std::size_t>(at - std::begin(catalogue::kClasses));
}

// The language the texts are written in: the game's, or English before one is chosen.
int languageOf(const MenuScript& menu) {
    return menu.language >= 1 && menu.language <= 3 ? menu.language : 2;
}

// Wish 0 is the filter's "all wishes" position and has no title in the content, so it is worded
// here.
std::string wishName(int wish, int language) {
    return wish == 0 ? std::string(say(kAllWishes, language))
                     : std::string(content::wishTitle(wish, language));
}

// Nine positions in a ring: 0 for all wishes, then 1 to 8. The remainder of a negative number is
// negative in C++, hence the added 9: from 0 a step of -1 gives -1, then 8; from 8 a step of 1
// gives 0.
int stepWish(int wish, int step) {
    return ((wish + step) % 9 + 9) % 9;
}

// Changes the colour alone and keeps the rest of the label's style; a label that already has the
// colour is not touched.
void setColour(TextLabel& label, const Color& c) {
    if (!(label.style().color == c)) {
        TextStyle s = label.style();
        s.color = c;
        label.setStyle(s);
    }
}

}  // namespace

// Looked up by name at each call, so no pointer to the history is held between frames. Null when
// the scene has no "History" object.
const HistoryScript* HistoryScreenScript::historyScript() const {
    const SceneObject* o = scene().find("History");
    return o != nullptr ? o->get<HistoryScript>() : nullptr;
}

// Rounds up: 17 results give (17 + 7) / 8 = 3 pages. An empty list still counts as one page, which
// keeps the clamps on page_ valid and the page text at 1 of 1.
int HistoryScreenScript::pageCount() const {
    const auto n = static_cast<int>(shown_.size());
    return std::max(1, (n + kRowsPerPage - 1) / kRowsPerPage);
}

// The operations only change state and set stale_; the texts are written here on the next frame
// the screen is shown. The menu button's caption comes before the shown check because it has to be
// right while the screen is closed.
void HistoryScreenScript::onFrame() {
    const int language = languageOf(menu_.of(scene()));
    // A constant of the phrase table: the same caption again is a comparison of views.
    MenuButtonText->setConstantText(say(kMenuButton, language));
    if (!HistoryBg->isShown()) {
        wasShown_ = false;
        return;
    }
    const HistoryScript* h = historyScript();
    if (h == nullptr) {
        return;
    }
    const auto& kept = h->history();
    // A screen that opens again starts on its newest page and reads the history afresh.
    if (!wasShown_) {
        wasShown_ = true;
        page_ = 0;
        stale_ = true;
    }
    // New results are noticed by these two counts, without comparing the entries themselves.
    if (kept.total() != seenTotal_ || kept.results().size() != seenSize_) {
        seenTotal_ = kept.total();
        seenSize_ = kept.results().size();
        stale_ = true;
    }
    // language_ starts at -1, which languageOf never returns, so the fixed captions are written
    // the first time the screen is shown.
    if (language != language_) {
        language_ = language;
        writeCaptions(language);
        stale_ = true;
    }
    if (!stale_) {
        return;
    }
    stale_ = false;
    // Has to run before writeResults, which reads the positions in shown_ and the page_ clamped
    // here.
    refilter(*h);
    writeResults(*h, language);
    // The statistics are computed only while their tab is current; ShowTab sets stale_, so opening
    // the tab brings them up to date.
    if (tab_ == 1) {
        writeStats(*h, language);
    }
}

void HistoryScreenScript::writeCaptions(int language) {
    TitleText->setText(say(kTitle, language));
    ResultsTabText->setText(say(kResultsTab, language));
    StatsTabText->setText(say(kStatsTab, language));
    RarityAllText->setText(say(kAllRarities, language));
}

// Walks the results from the back, so the newest come first, and stores positions instead of
// copies. The test i-- > 0 lets the unsigned index stop at 0 and skips an empty list. Both filters
// must pass, 0 letting everything through.
void HistoryScreenScript::refilter(const HistoryScript& h) {
    const auto& results = h.history().results();
    shown_.clear();
    for (std::size_t i = results.size(); i-- > 0;) {
        const history::PullResult& r = results[i];
        if ((wishFilter_ == 0 || r.wish == wishFilter_) &&
            (rarityFilter_ == 0 || history::starsOf(r.itemClass) == rarityFilter_)) {
            shown_.push_back(i);
        }
    }
    // A shorter list can leave page_ past the end: on page_ 2 with 9 results left there are two
    // pages, so page_ becomes 1.
    page_ = std::clamp(page_, 0, pageCount() - 1);
}

void HistoryScreenScript::writeResults(const HistoryScript& h, int language) {
    const auto& results = h.history().results();
    WishFilterText->setText(wishName(wishFilter_, language));
    // Same order as RarityChips; the first chip is lit when no rarity is filtered.
    const int chipStars[4] = {0, 3, 4, 5};
    for (std::size_t i = 0; i < RarityChips.size() && i < 4; ++i) {
        RarityChips[i]->setColor(chipStars[i] == rarityFilter_ ? kCurrentTab : kOtherTab);
    }
    // The stride is kRowsPerPage while the loop runs over Rows, so the two sizes have to agree for
    // the pages to join up. With 17 results, page_ 2 starts at 16: the first row is used and the
    // others are hidden.
    const std::size_t first = static_cast<std::size_t>(page_) * kRowsPerPage;
    for (std::size_t k = 0; k < Rows.size(); ++k) {
        HistoryRowView& row = Rows[k];
        const bool used = first + k < shown_.size();
        row.Row->setShown(used);
        if (!used) {
            continue;
        }
        const history::PullResult& r = results[shown_[first + k]];
        const int stars = history::starsOf(r.itemClass);
        // Items are numbered from 1 and pictures from 0; at() throws if the class has no picture
        // for the item.
        row.Picture->setSprite(
            ItemSprites[classSlot(r.itemClass)].at(static_cast<std::size_t>(r.item - 1)));
        row.Name->setText(content::itemName(r.itemClass, r.item, language));
        row.Rarity->setText(say(stars == 5 ? kFive : stars == 4 ? kFour : kThree, language));
        // Three stars take entry 0 and five take entry 2, so stars must lie within 3 to 5.
        setColour(*row.Rarity, kRarityColour[stars - 3]);
        row.Pity->setText(say(kPity, language, {std::to_string(r.pity)}));
        // A result of a run without a calendar has no time to show.
        std::string when = r.time > 0 ? history::utcMinutes(r.time) : std::string();
        // The separator is added only after a time: a ten-pull without one reads "×10", and a
        // single pull without one leaves the label empty.
        when += r.tenPull ? (when.empty() ? "×10" : " · ×10") : "";
        row.When->setText(when);
    }
    EmptyText->owner().setShown(shown_.empty());
    // Tells an empty history from filters that let nothing through.
    EmptyText->setText(say(results.empty() ? kNothingYet : kNothingMatches, language));
    PageText->setText(
        say(kPage, language, {std::to_string(page_ + 1), std::to_string(pageCount())}));
    // page_ counts from 0, so with three pages the next button goes dead at page_ 2, where 3 < 3
    // fails.
    PagePrev->setInteractable(page_ > 0);
    PageNext->setInteractable(page_ + 1 < pageCount());
}

// Computed afresh from the whole history at each writing. Rows beyond the last line are hidden,
// and lines beyond the last row are not shown.
void HistoryScreenScript::writeStats(const HistoryScript& h, int language) {
    StatsWishText->setText(wishName(statsWish_, language));
    const history::Statistics s = history::computeStatistics(h.history());
    const std::vector<StatLine> lines = statisticsLines(s, h.history(), statsWish_, language, Odds);
    for (std::size_t i = 0; i < StatRows.size(); ++i) {
        StatRowView& row = StatRows[i];
        const bool used = i < lines.size();
        row.Row->setShown(used);
        if (!used) {
            continue;
        }
        const StatLine& line = lines[i];
        row.Caption->setText(line.caption);
        row.Value->setText(line.value);
        // A row may hold a heading for one wish and figures for another, so colour and width are
        // set both ways each time.
        setColour(*row.Caption,
                  line.heading ? Color{1.0F, 0.85F, 0.35F, 1.0F} : Color{1.0F, 1.0F, 1.0F, 1.0F});
        // A heading runs across the page; a line of figures keeps the right half for them.
        row.Caption->owner().setRect({row.Row->rect().x, row.Row->rect().y,
                                      line.heading ? row.Row->rect().w : row.Row->rect().w * 0.52F,
                                      row.Row->rect().h});
    }
}

// The pages and tab colours switch at once, while the texts wait for the next frame. The chosen
// tab and filters outlast closing the screen; only the page is reset.
void HistoryScreenScript::ShowTab(int i) {
    if (i != 0 && i != 1) {
        return;
    }
    tab_ = i;
    ResultsPage->setShown(i == 0);
    StatsPage->setShown(i == 1);
    colourTabs(*ResultsTab, *StatsTab, i);
    stale_ = true;
}

void HistoryScreenScript::StepWishFilter(int step) {
    wishFilter_ = stepWish(wishFilter_, step);
    // A page number belongs to the list it was counted in, so a new filter starts again at the
    // newest results.
    page_ = 0;
    stale_ = true;
}

void HistoryScreenScript::SetRarityFilter(int stars) {
    if (stars != 0 && (stars < 3 || stars > 5)) {
        return;
    }
    rarityFilter_ = stars;
    page_ = 0;
    stale_ = true;
}

// Only the sign of `step` counts: 5 moves one page, and 0 moves further back like any positive
// value. The limit comes from shown_ as last filtered.
void HistoryScreenScript::TurnPage(int step) {
    page_ = std::clamp(page_ + (step < 0 ? -1 : 1), 0, pageCount() - 1);
    stale_ = true;
}

// Leaves page_ alone, since the results list does not depend on this wish.
void HistoryScreenScript::StepStatsWish(int step) {
    statsWish_ = stepWish(statsWish_, step);
    stale_ = true;
}

// The callbacks capture this, so they must not be called after the controller is gone.
std::vector<Operation> HistoryScreenScript::operations() {
    return {
        {"ShowTab", true, [this](int i) { ShowTab(i); }},
        {"StepWishFilter", true, [this](int i) { StepWishFilter(i); }},
        {"SetRarityFilter", true, [this](int i) { SetRarityFilter(i); }},
        {"TurnPage", true, [this](int i) { TurnPage(i); }},
        {"StepStatsWish", true, [this](int i) { StepStatsWish(i); }},
    };
}

}  // namespace ww
