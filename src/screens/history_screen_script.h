// The history screen's controller, on HistoryBg: while the screen is shown it lists the
// pull history, newest first, a page at a time, filtered by wish and by rarity, and on its
// second tab writes the statistics. It reads the history from the controller on "History"
// and keeps nothing of it; a page is written again only when something it shows changed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "history/luck.h"
#include "platform/button.h"
#include "platform/controller.h"
#include "platform/image.h"
#include "platform/scene_object.h"
#include "platform/sprite.h"
#include "platform/text_label.h"
#include "screens/main_camera.h"

namespace ww {

class HistoryScript;

// One row of the list: the item's picture, name, rarity in words and stars, the pity it
// came at, and when and how.
struct HistoryRowView {
    SceneObject* Row = nullptr;
    Image* Picture = nullptr;
    TextLabel* Name = nullptr;
    TextLabel* Rarity = nullptr;
    TextLabel* Pity = nullptr;
    TextLabel* When = nullptr;
};

struct StatRowView {
    SceneObject* Row = nullptr;
    TextLabel* Caption = nullptr;
    TextLabel* Value = nullptr;
};

class HistoryScreenScript final : public Controller {
  public:
    static constexpr int kRowsPerPage = 8;
    static constexpr int kStatRows = 16;

    // ---- scene references, bound by the scene builder ---------------------------------
    SceneObject* HistoryBg = nullptr;
    TextLabel* MenuButtonText = nullptr;  // the menu's button to the screen
    SceneObject* ResultsPage = nullptr;
    SceneObject* StatsPage = nullptr;
    Image* ResultsTab = nullptr;
    Image* StatsTab = nullptr;
    TextLabel* TitleText = nullptr;
    TextLabel* ResultsTabText = nullptr;
    TextLabel* StatsTabText = nullptr;
    TextLabel* WishFilterText = nullptr;
    std::vector<Image*> RarityChips;  // all, three, four, five stars
    TextLabel* RarityAllText = nullptr;
    std::vector<HistoryRowView> Rows;
    TextLabel* EmptyText = nullptr;
    Button* PagePrev = nullptr;
    Button* PageNext = nullptr;
    TextLabel* PageText = nullptr;
    TextLabel* StatsWishText = nullptr;
    std::vector<StatRowView> StatRows;
    // The pictures of the item classes in the catalogue's order, item k at k - 1.
    std::array<std::vector<Sprite*>, 5> ItemSprites;
    // The exact odds for the luck lines; none until an odds module provides them.
    const history::LuckOdds* Odds = nullptr;

    // Every frame: the menu button's caption; while the screen is shown, what changed.
    void onFrame() override;

    // 0 the results, 1 the statistics; other values change nothing.
    void ShowTab(int i);
    // Moves the wish filter by `step` through every wish, then each of 1..8, round.
    void StepWishFilter(int step);
    // 0 every rarity, or 3, 4, 5 stars; other values change nothing.
    void SetRarityFilter(int stars);
    // A page nearer (-1) or further (+1) back in time; stops at the ends.
    void TurnPage(int step);
    // Moves the statistics' wish the same way as the filter.
    void StepStatsWish(int step);

    [[nodiscard]] int wishFilter() const { return wishFilter_; }
    [[nodiscard]] int rarityFilter() const { return rarityFilter_; }
    [[nodiscard]] int page() const { return page_; }
    [[nodiscard]] int pageCount() const;

    [[nodiscard]] std::string_view className() const override { return "HistoryScreenScript"; }
    [[nodiscard]] std::vector<Operation> operations() override;

  private:
    MainCameraLink menu_;
    [[nodiscard]] const HistoryScript* historyScript() const;
    void refilter(const HistoryScript& h);
    void writeResults(const HistoryScript& h, int language);
    void writeStats(const HistoryScript& h, int language);
    void writeCaptions(int language);

    int tab_ = 0;
    int wishFilter_ = 0;
    int rarityFilter_ = 0;
    int page_ = 0;
    int statsWish_ = 0;
    // Positions in the history's list of the results that pass the filters, newest first.
    std::vector<std::size_t> shown_;
    // What the page on screen was written from.
    bool wasShown_ = false;
    bool stale_ = true;
    int language_ = -1;
    std::int64_t seenTotal_ = -1;
    std::size_t seenSize_ = 0;
};

}  // namespace ww
