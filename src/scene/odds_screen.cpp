// The odds: the pity line with its odds button on the menu, and the odds screen with its
// tabs, table, chart (columns of one plain picture, so every driver draws it as it draws
// any picture), item shares and calculator, with the controllers that fill them in.
#include <string>

#include "platform/scene.h"
#include "scene/layout.h"
#include "scene/scene_builder.h"
#include "scene/scene_kit.h"
#include "screens/odds_script.h"
#include "screens/pity_line.h"
#include "state/menu_script.h"

namespace ww {
namespace {

// Rows of this screen run from x 60 to 1020. The paired tabs keep to the same edges by hand: the
// right one starts at 550 and is 470 wide, so a change here has to be carried over to it.
constexpr float kLeft = 60.0F;
constexpr float kWidth = 960.0F;

// Bars and legend swatches take their colour from the same constants, so the legend can't drift
// from the chart. The featured colour also marks the calculator's featured line.
constexpr Color kFiveColour{1.0F, 0.78F, 0.32F, 0.95F};
constexpr Color kFeaturedColour{0.68F, 0.5F, 1.0F, 1.0F};
constexpr Color kRuleColour{1.0F, 1.0F, 1.0F, 0.22F};
constexpr Color kMarkerColour{1.0F, 1.0F, 1.0F, 0.9F};
constexpr Color kGold{1.0F, 0.86F, 0.42F, 1.0F};

// The chart's plot: a chance of 1 reaches its top; its columns divide the width evenly.
constexpr Rect kChart{150.0F, 720.0F, 840.0F, 320.0F};
constexpr float kColumnGap = 3.0F;

// The parameters put the alignment before the colour, while TextStyle takes the colour first. Most
// calls here set an alignment and keep the white default.
TextStyle lineStyle(float size, TextAlign align = TextAlign::Left, Color colour = {1, 1, 1, 1},
                    bool bold = false) {
    return {size, colour, align, bold, true};
}

// A tab or a stepper: a button with a caption of its own.
TextLabel& captioned(SceneKit& kit, std::string name, SceneObject& parent, Rect r,
                     std::function<void()> onClick, const std::string& caption = {}) {
    // Copied before the name is moved into the button, since a moved-from string can no longer be
    // relied on. "OddsTenTab" gives "OddsTenTabText".
    std::string captionName = name + "Text";
    Button& b = kit.button(std::move(name), &parent, r, std::move(onClick));
    // The caption is inset by 12% of the height at top and bottom: a tab 90 high gets a pad of
    // 10.8 and a caption 68.4 high. Its rectangle starts from r.x and r.y although it is a child
    // of the button, because rectangles are in screen units and not relative to the parent.
    const float pad = r.h * 0.12F;
    return kit.label(std::move(captionName), &b.owner(), {r.x, r.y + pad, r.w, r.h - 2.0F * pad},
                     caption, captionStyle());
}

void buildChart(SceneKit& kit, SceneObject& body, OddsScript& odds) {
    odds.ChartTitle =
        &kit.label("OddsChartTitle", &body, {kLeft, 660.0F, kWidth, 50.0F}, {}, lineStyle(30.0F));
    // The controller gets the same rectangle that places the rules, floor and columns here, so the
    // heights it sets agree with the rules.
    odds.ChartArea = kChart;
    // The rules under the columns, each with its percentage on the left; the floor too.
    for (std::size_t i = 0; i < OddsScript::kChartRules.size(); ++i) {
        // Screen y grows downwards, so the percentage is turned over: a rule at 50 lands on 720 +
        // 320 * 0.5 = 880, one at 100 on the top edge, 720. The line is 2 high and its text 36,
        // hence the shifts by 1 and 18 that centre both on y.
        const float y = kChart.y + kChart.h * (1.0F - OddsScript::kChartRules[i] / 100.0F);
        kit.image(SceneKit::indexed("OddsChartRule", static_cast<int>(i)), &body,
                  {kChart.x, y - 1.0F, kChart.w, 2.0F}, "chart_bar", kRuleColour);
        odds.ChartRuleTexts.push_back(&kit.label(
            SceneKit::indexed("OddsChartRuleText", static_cast<int>(i)), &body,
            {30.0F, y - 18.0F, kChart.x - 40.0F, 36.0F}, {}, lineStyle(24.0F, TextAlign::Right)));
    }
    kit.image("OddsChartFloor", &body, {kChart.x, kChart.y + kChart.h, kChart.w, 3.0F}, "chart_bar",
              kRuleColour);
    // Each column starts flat on the floor; the controller raises it to its chance. The
    // featured columns come second, so they stand in front of the five-star ones.
    const float column = kChart.w / static_cast<float>(OddsScript::kChartColumns);
    // Half the gap goes on each side of a column, so neighbours stand 3 apart and the outer two
    // keep 1.5 from the plot's edges. The height of 0 at y 1040 is the flat start.
    auto columnAt = [column](int i) {
        return Rect{kChart.x + static_cast<float>(i) * column + kColumnGap / 2.0F,
                    kChart.y + kChart.h, column - kColumnGap, 0.0F};
    };
    // Bars are added in column order, so entry i of FiveBars and entry i of FeaturedBars share one
    // place on the chart. Keep both loops the same length and direction.
    for (int i = 0; i < OddsScript::kChartColumns; ++i) {
        odds.FiveBars.push_back(&kit.image(SceneKit::indexed("OddsFiveBars", i), &body, columnAt(i),
                                           "chart_bar", kFiveColour));
    }
    for (int i = 0; i < OddsScript::kChartColumns; ++i) {
        odds.FeaturedBars.push_back(&kit.image(SceneKit::indexed("OddsFeaturedBars", i), &body,
                                               columnAt(i), "chart_bar", kFeaturedColour));
    }
    // Built after both sets of bars, so the marker line is drawn over them. It spans the plot's
    // full height and starts at the left edge, at zero pulls.
    odds.ChartMarker = &kit.image("OddsChartMarker", &body, {kChart.x, kChart.y, 4.0F, kChart.h},
                                  "chart_bar", kMarkerColour);
    // The pulls along the floor.
    for (int n = 0; n <= OddsScript::kChartPulls; n += 100) {
        // Each number is centred on its pull count's share of the width: 0 sits at x 150, and
        // kChartPulls at 990, the right edge, if it is a multiple of 100. The label is 100 wide,
        // so it begins 50 to the left.
        const float x = kChart.x + kChart.w * static_cast<float>(n) /
                                       static_cast<float>(OddsScript::kChartPulls);
        kit.label("OddsChartPulls" + std::to_string(n), &body, {x - 50.0F, 1046.0F, 100.0F, 34.0F},
                  std::to_string(n), lineStyle(24.0F, TextAlign::Center));
    }
    odds.ChartAxisText = &kit.label("OddsChartAxis", &body, {kChart.x, 1080.0F, kChart.w, 34.0F},
                                    {}, lineStyle(24.0F, TextAlign::Center));
    // The legend: a swatch of each colour and what it stands for.
    kit.image("OddsLegendFiveSwatch", &body, {kChart.x, 1130.0F, 28.0F, 28.0F}, "chart_bar",
              kFiveColour);
    odds.LegendFiveText =
        &kit.label("OddsLegendFiveText", &body, {kChart.x + 40.0F, 1122.0F, 360.0F, 44.0F}, {},
                   lineStyle(28.0F));
    // Swatch and text hang under one node without a picture, so showing or hiding LegendFeatured
    // takes both along.
    SceneObject& featured = kit.node("OddsLegendFeatured", &body, kFullScreen);
    odds.LegendFeatured = &featured;
    kit.image("OddsLegendFeaturedSwatch", &featured, {560.0F, 1130.0F, 28.0F, 28.0F}, "chart_bar",
              kFeaturedColour);
    odds.LegendFeaturedText = &kit.label("OddsLegendFeaturedText", &featured,
                                         {600.0F, 1122.0F, 420.0F, 44.0F}, {}, lineStyle(28.0F));
}

void buildTable(SceneKit& kit, SceneObject& body, OddsScript& odds) {
    // The plate holds five lines of 48, the head and four rows, with 6 to spare above and below:
    // 389 to 641. A fifth row in kTableRows would reach from 635 to 683, past the plate and into
    // the chart's title at 660.
    constexpr float kTop = 395.0F;
    constexpr float kRow = 48.0F;
    kit.image("OddsTablePlate", &body, {40.0F, kTop - 6.0F, 1000.0F, kRow * 5.0F + 12.0F}, "panel");
    const float columns[3][2] = {{kLeft, 220.0F}, {300.0F, 330.0F}, {650.0F, 370.0F}};
    for (int c = 0; c < 3; ++c) {
        odds.TableHead.push_back(&kit.label(SceneKit::indexed("OddsTableHead", c), &body,
                                            {columns[c][0], kTop, columns[c][1], kRow}, {},
                                            lineStyle(28.0F, TextAlign::Center, kGold, true)));
    }
    for (std::size_t r = 0; r < OddsScript::kTableRows.size(); ++r) {
        // The head takes the first line, so row 0 starts one line down, at 443.
        const float y = kTop + kRow * static_cast<float>(r + 1);
        for (int c = 0; c < 3; ++c) {
            // Cells are stored row by row, three to a row: row 2, column 1 is cell 7. The push
            // order gives the same index as the name, so the loops must stay nested this way.
            const int cell = static_cast<int>(r) * 3 + c;
            odds.TableCells.push_back(&kit.label(SceneKit::indexed("OddsTableCells", cell), &body,
                                                 {columns[c][0], y, columns[c][1], kRow}, {},
                                                 lineStyle(30.0F, TextAlign::Center)));
        }
    }
}

void buildItems(SceneKit& kit, SceneObject& body, OddsScript& odds) {
    odds.FeaturedText = &kit.label("OddsFeaturedText", &body, {kLeft, 1176.0F, kWidth, 50.0F}, {},
                                   lineStyle(28.0F));
    odds.RateUpHeading = &kit.label("OddsRateUpHeading", &body, {kLeft, 1228.0F, kWidth, 44.0F}, {},
                                    lineStyle(28.0F));
    // Lines are 42 high from 1272, so three of them end at 1398, just above the calculator's plate
    // at 1400. A larger kRateUps needs the layout below it moved.
    for (std::size_t i = 0; i < OddsScript::kRateUps; ++i) {
        odds.RateUpTexts.push_back(&kit.label(
            SceneKit::indexed("OddsRateUpTexts", static_cast<int>(i)), &body,
            {kLeft + 40.0F, 1272.0F + 42.0F * static_cast<float>(i), kWidth - 40.0F, 42.0F}, {},
            lineStyle(26.0F)));
    }
}

void buildCalculator(SceneKit& kit, SceneObject& body, OddsScript& odds) {
    kit.image("OddsCalcPlate", &body, {40.0F, 1400.0F, 1000.0F, 380.0F}, "panel");
    odds.CalcHeading = &kit.label("OddsCalcHeading", &body, {kLeft, 1412.0F, 300.0F, 60.0F}, {},
                                  lineStyle(34.0F, TextAlign::Left, kGold, true));
    odds.PullsTabText = &captioned(kit, "OddsUnitPulls", body, {380.0F, 1410.0F, 310.0F, 70.0F},
                                   [&odds] { odds.ShowUnit(OddsScript::kPulls); });
    odds.PassesTabText = &captioned(kit, "OddsUnitPasses", body, {710.0F, 1410.0F, 310.0F, 70.0F},
                                    [&odds] { odds.ShowUnit(OddsScript::kPasses); });
    // captioned() returns only the caption, whose parent is the button. The tab's picture is on
    // the button, so it is reached one level up; another object between the two would break this.
    odds.PullsTab = odds.PullsTabText->owner().parent()->get<Image>();
    odds.PassesTab = odds.PassesTabText->owner().parent()->get<Image>();

    struct Step {
        const char* name;
        const char* caption;
        int by;
        float x;
    };
    // With the count's plate these fill the row from 60 to 1020 with gaps of 15: 60, 235, the
    // plate at 410, then 685 and 860.
    const Step steps[] = {{"OddsMinus10", "−10", -10, kLeft},
                          {"OddsMinus1", "−1", -1, 235.0F},
                          {"OddsPlus1", "+1", 1, 685.0F},
                          {"OddsPlus10", "+10", 10, 860.0F}};
    for (const Step& s : steps) {
        // Copied so that the binding holds the number itself. The steps array is gone when this
        // function returns, while the button can be pressed long after.
        const int by = s.by;
        captioned(
            kit, s.name, body, {s.x, 1492.0F, 160.0F, 96.0F}, [&odds, by] { odds.ChangeCount(by); },
            s.caption);
    }
    kit.image("OddsCountPlate", &body, {410.0F, 1492.0F, 260.0F, 96.0F}, "panel");
    odds.CountText = &kit.label("OddsCountText", &body, {410.0F, 1500.0F, 260.0F, 80.0F}, {},
                                {48.0F, {1, 1, 1, 1}, TextAlign::Center, true, false});
    odds.SpendText = &kit.label("OddsSpendText", &body, {kLeft, 1600.0F, kWidth, 50.0F}, {},
                                lineStyle(26.0F, TextAlign::Center));
    odds.CalcFiveText = &kit.label("OddsCalcFiveText", &body, {kLeft, 1652.0F, kWidth, 56.0F}, {},
                                   lineStyle(34.0F, TextAlign::Center, kGold, true));
    odds.CalcFeaturedText =
        &kit.label("OddsCalcFeaturedText", &body, {kLeft, 1712.0F, kWidth, 56.0F}, {},
                   lineStyle(34.0F, TextAlign::Center, kFeaturedColour, true));
}

// The menu's panel under the wish's title: the pity in words and the way to the odds.
void buildPityPanel(SceneKit& kit, MenuScript& menu, SceneObject& screen) {
    // menu.MenuBg has to be set before this runs, because the panel belongs to the menu and not to
    // the odds screen. A null parent is what this code passes for top-level objects.
    SceneObject& panel =
        kit.node("PityPanel", menu.MenuBg, {40.0F, 640.0F, 1000.0F, 210.0F}, false);
    panel.add<Image>(kit.sprite("panel"));
    PityLine& line = panel.add<PityLine>();
    line.PityPanel = &panel;
    line.PityText = &kit.label("PityText", &panel, {70.0F, 652.0F, 690.0F, 186.0F}, {},
                               lineStyle(30.0F, TextAlign::Left));
    line.OddsButtonText = &captioned(kit, "OddsButton", panel, {780.0F, 670.0F, 230.0F, 150.0F},
                                     [&screen] { screen.setShown(true); });
}

}  // namespace

// Builds the screen's fixed parts first, then the body that carries the figures, and last the pity
// panel, whose button needs the finished screen to open. Opening and closing only change whether
// the screen is shown; nothing is rebuilt, so the bindings' references to screen and odds must
// stay valid as long as the buttons.
void buildOddsScreen(SceneKit& kit, MenuScript& menu) {
    // Opaque: the menu does not show through the odds.
    SceneObject& screen = kit.panel("Odds_Bg", nullptr, kFullScreen, "star_field");
    // The height is taken from the bottom limit less the top of 24, so the frame ends exactly at
    // kBannerFreeBottom.
    kit.image("OddsFrame", &screen, {12.0F, 24.0F, 1056.0F, kBannerFreeBottom - 24.0F}, "panel");
    OddsScript& odds = screen.add<OddsScript>();
    odds.Odds_Bg = &screen;
    odds.TitleText =
        &kit.label("OddsTitle", &screen, {140.0F, 34.0F, 800.0F, 78.0F}, {}, titleStyle());
    odds.WishText = &kit.label("OddsWishText", &screen, {140.0F, 112.0F, 800.0F, 48.0F}, {},
                               lineStyle(30.0F, TextAlign::Center, kGold));
    odds.SingleTabText = &captioned(kit, "OddsSingleTab", screen, {kLeft, 172.0F, 470.0F, 90.0F},
                                    [&odds] { odds.ShowMode(OddsScript::kSingle); });
    odds.TenTabText = &captioned(kit, "OddsTenTab", screen, {550.0F, 172.0F, 470.0F, 90.0F},
                                 [&odds] { odds.ShowMode(OddsScript::kTen); });
    odds.SingleTab = odds.SingleTabText->owner().parent()->get<Image>();
    odds.TenTab = odds.TenTabText->owner().parent()->get<Image>();
    // A sibling of OddsBody, not a child: with the body hidden, this text, the tabs and the close
    // button can still be shown.
    odds.NotModelledText = &kit.label("OddsNotModelledText", &screen,
                                      {90.0F, 700.0F, 900.0F, 300.0F}, {}, bodyStyle());
    odds.NotModelledText->owner().setShown(false);

    SceneObject& body = kit.node("OddsBody", &screen, kFullScreen);
    odds.OddsBody = &body;
    odds.NextSingleText =
        &kit.label("OddsNextSingle", &body, {kLeft, 276.0F, kWidth, 52.0F}, {}, lineStyle(30.0F));
    odds.NextTenText =
        &kit.label("OddsNextTen", &body, {kLeft, 330.0F, kWidth, 52.0F}, {}, lineStyle(30.0F));
    // The four builders bind their parts of the controller before the first ShowMode and ShowUnit
    // below, so those calls find labels, tabs and bars in place. Keep new builders above them too.
    buildTable(kit, body, odds);
    buildChart(kit, body, odds);
    buildItems(kit, body, odds);
    buildCalculator(kit, body, odds);
    // The screen opens on single pulls and counts pulls.
    odds.ShowMode(OddsScript::kSingle);
    odds.ShowUnit(OddsScript::kPulls);

    kit.closeButton("OddsClose", &screen, kScreenClose, [&screen] { screen.setShown(false); });
    buildPityPanel(kit, menu, screen);
}

}  // namespace ww
