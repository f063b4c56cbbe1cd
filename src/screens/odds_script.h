// The odds screen's controller, on Odds_Bg. While the screen is shown it writes, for the
// wish on show and the pity the player is at: the next pull's chances, a table and a chart
// of the chance of a five-star and of the featured item within N pulls, the featured and
// rate-up items with their shares, and a calculator for a number of pulls or passes, in
// single pulls or ten-pulls. It only reads the main controller (found on "Main Camera"
// every frame), and works the odds out again only when the wish or its pity has changed.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "odds/wish_odds.h"
#include "platform/controller.h"
#include "platform/image.h"
#include "platform/rect.h"
#include "platform/scene_object.h"
#include "platform/text_label.h"
#include "screens/main_camera.h"

namespace ww {

class OddsScript final : public Controller {
  public:
    // The table's rows: within this many pulls.
    static constexpr std::array<int, 4> kTableRows{1, 10, 50, 100};
    // The chart runs to this many pulls, one column for every kChartStep of them.
    static constexpr int kChartPulls = 300;
    static constexpr int kChartStep = 5;
    static constexpr int kChartColumns = kChartPulls / kChartStep;
    // The calculator's gridlines and its range.
    static constexpr std::array<int, 4> kChartRules{25, 50, 75, 100};
    static constexpr int kFirstCount = 10;
    static constexpr int kMostCount = 1000;
    static constexpr std::size_t kRateUps = 3;

    enum Mode { kSingle = 0, kTen = 1 };
    enum Unit { kPulls = 0, kPasses = 1 };

    // ---- scene references, bound by the scene builder ---------------------------------
    SceneObject* Odds_Bg = nullptr;
    SceneObject* OddsBody = nullptr;  // every figure; hidden when the pity is not modelled
    TextLabel* TitleText = nullptr;
    TextLabel* WishText = nullptr;
    TextLabel* NotModelledText = nullptr;
    Image* SingleTab = nullptr;
    Image* TenTab = nullptr;
    TextLabel* SingleTabText = nullptr;
    TextLabel* TenTabText = nullptr;
    TextLabel* NextSingleText = nullptr;
    TextLabel* NextTenText = nullptr;
    std::vector<TextLabel*> TableHead;   // pulls, five-star, featured
    std::vector<TextLabel*> TableCells;  // by row: the pulls, five-star, featured
    TextLabel* ChartTitle = nullptr;
    Rect ChartArea;  // where a chance of 1 reaches the top and N = kChartPulls the right
    std::vector<Image*> FiveBars;            // column i: within (i + 1) * kChartStep pulls
    std::vector<Image*> FeaturedBars;        // in front of the five-star bars
    Image* ChartMarker = nullptr;            // at the calculator's pulls, while they are charted
    std::vector<TextLabel*> ChartRuleTexts;  // the kChartRules percentages
    TextLabel* ChartAxisText = nullptr;
    TextLabel* LegendFiveText = nullptr;
    SceneObject* LegendFeatured = nullptr;  // shown on a wish with a featured item
    TextLabel* LegendFeaturedText = nullptr;
    TextLabel* FeaturedText = nullptr;
    TextLabel* RateUpHeading = nullptr;
    std::vector<TextLabel*> RateUpTexts;  // kRateUps
    TextLabel* CalcHeading = nullptr;
    Image* PullsTab = nullptr;
    Image* PassesTab = nullptr;
    TextLabel* PullsTabText = nullptr;
    TextLabel* PassesTabText = nullptr;
    TextLabel* CountText = nullptr;
    TextLabel* SpendText = nullptr;
    TextLabel* CalcFiveText = nullptr;
    TextLabel* CalcFeaturedText = nullptr;

    // Every frame while the screen is shown: the figures follow the wish and its pity.
    void onFrame() override;

    // 0 single pulls, 1 ten-pulls; other values change nothing.
    void ShowMode(int i);
    // What the calculator counts: 0 pulls, 1 passes; other values change nothing.
    void ShowUnit(int i);
    // Adds to the calculator's count, held within 1..kMostCount.
    void ChangeCount(int by);

    [[nodiscard]] int mode() const { return mode_; }
    [[nodiscard]] int unit() const { return unit_; }
    [[nodiscard]] int count() const { return count_; }
    // The odds on show; empty before the screen was first shown or when the pity is not
    // modelled.
    [[nodiscard]] const std::optional<odds::WishOdds>& shownOdds() const { return odds_; }

    [[nodiscard]] std::string_view className() const override { return "OddsScript"; }
    [[nodiscard]] std::vector<Operation> operations() override;

  private:
    MainCameraLink menu_;
    // What the odds are worked out from.
    struct Source {
        int wish = 0;
        odds::PityState state;
        bool operator==(const Source&) const = default;
    };
    // What the labels were last written from.
    struct Reading {
        Source source;
        int language = 0;
        int mode = kSingle;
        int unit = kPulls;
        int count = kFirstCount;
        bool operator==(const Reading&) const = default;
    };
    // What the calculator's count buys in the mode on show.
    struct Spend {
        int purchases = 0;
        int pulls = 0;
        long passes = 0;
        long attempts = 0;
    };

    void follow(const Source& source);
    void write(const Reading& reading);
    void writeNext(int lang);
    void writeTable(int lang);
    void writeChart(int lang);
    void writeItems(int lang);
    void writeCalculator(int lang);
    [[nodiscard]] const odds::ModeOdds& modeOdds() const;
    [[nodiscard]] Spend spend() const;

    std::optional<Source> source_;
    std::optional<odds::WishOdds> odds_;
    std::optional<Reading> shown_;
    int mode_ = kSingle;
    int unit_ = kPulls;
    int count_ = kFirstCount;
};

}  // namespace ww
