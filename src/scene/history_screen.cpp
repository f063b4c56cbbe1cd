// The pull history in the scene: the history screen (results, filters, pages and the
// statistics tab) with its menu button, and the history's controller, on an object of its
// own after the main controller, so that it loads once the record has been restored.
#include <algorithm>
#include <functional>
#include <string>

#include "history/exact_luck_odds.h"
#include "history/history_script.h"
#include "platform/scene.h"
#include "presentation/item_catalogue.h"
#include "scene/layout.h"
#include "scene/scene_builder.h"
#include "scene/scene_kit.h"
#include "screens/history_screen_script.h"
#include "state/menu_script.h"

namespace ww {
namespace {

// The rarity chips end at y 505 and the page controls start at 1650, so the rows live between
// them. Eight rows end at 525 + 8 * 130 - 8 = 1557; a ninth would end at 1687 and run into the
// page controls.
constexpr float kRowsTop = 525.0F;
constexpr float kRowHeight = 130.0F;
constexpr float kStatsTop = 420.0F;
constexpr float kStatHeight = 78.0F;
// Both pages place their wish controls with these three rects. They can share them because the
// tabs show one page at a time.
constexpr Rect kWishPrev{60.0F, 300.0F, 120.0F, 100.0F};
constexpr Rect kWishText{190.0F, 300.0F, 700.0F, 100.0F};
constexpr Rect kWishNext{900.0F, 300.0F, 120.0F, 100.0F};

TextStyle rowStyle(float size, Color colour, TextAlign align, bool bold) {
    return {size, colour, align, bold, true};
}

// A small button with an arrow on it.
Button& arrowButton(SceneKit& kit, std::string name, SceneObject& parent, Rect r, bool next,
                    std::function<void()> onClick) {
    // The icon's name has to be built before `name` is moved into the button, since the moved-from
    // string can no longer be relied on.
    std::string iconName = name + "Icon";
    Button& b = kit.button(std::move(name), &parent, r, std::move(onClick));
    // The icon is a square of 70% of the shorter side, centred in the button. For kWishPrev, 120 x
    // 100, that is 70, placed at x 60 + 25 = 85 and y 300 + 15 = 315.
    const float icon = std::min(r.w, r.h) * 0.7F;
    kit.image(std::move(iconName), &b.owner(),
              {r.x + (r.w - icon) / 2.0F, r.y + (r.h - icon) / 2.0F, icon, icon},
              next ? "arrow_next" : "arrow_prev");
    return b;
}

// The exact odds the luck lines are measured against, as long as the screen lives.
struct LuckOddsHolder final : Component {
    // Held by value, so the address handed to the screen script stays good for as long as this
    // component does.
    history::ExactLuckOdds odds;
};

// Rects are in screen coordinates even for children: a label inside a row or chip starts from its
// parent's own x and y, not from zero. Moving a parent's rect therefore means moving its
// children's with it. The callbacks hold `screen` by reference, so the script must outlive the
// buttons.
void buildResultsPage(SceneKit& kit, HistoryScreenScript& screen, SceneObject& page) {
    arrowButton(kit, "HistoryWishPrev", page, kWishPrev, false,
                [&screen] { screen.StepWishFilter(-1); });
    screen.WishFilterText = &kit.label("HistoryWishText", &page, kWishText, {}, captionStyle());
    arrowButton(kit, "HistoryWishNext", page, kWishNext, true,
                [&screen] { screen.StepWishFilter(1); });

    // 0 asks for every rarity; the other values are the star counts themselves. The chips are
    // pushed in this order, so RarityChips[2] is the four-star chip.
    const int chipStars[4] = {0, 3, 4, 5};
    const char* chipText[4] = {"", "✦✦✦", "✦✦✦✦", "✦✦✦✦✦"};
    for (int i = 0; i < 4; ++i) {
        const Rect r{60.0F + static_cast<float>(i) * 245.0F, 415.0F, 225.0F, 90.0F};
        // A copy for the callback to capture by value: the array and the loop counter are gone by
        // the time a chip is pressed.
        const int stars = chipStars[i];
        Button& chip = kit.button(SceneKit::indexed("HistoryRarity", i), &page, r,
                                  [&screen, stars] { screen.SetRarityFilter(stars); });
        screen.RarityChips.push_back(chip.owner().get<Image>());
        TextLabel& text =
            kit.label(SceneKit::indexed("HistoryRarityText", i), &chip.owner(),
                      {r.x, r.y + 10.0F, r.w, r.h - 20.0F}, chipText[i], captionStyle());
        // Only the first chip's words depend on the language, so only its label is kept for later
        // writing. The star chips get their final text here.
        if (i == 0) {
            screen.RarityAllText = &text;
        }
    }

    // Rows are made once, hidden and without text, as a fixed pool for one page of results. Row 2,
    // for example, starts at y 525 + 2 * 130 = 785 and is 122 high, which leaves a gap of 8 before
    // the next.
    for (int i = 0; i < HistoryScreenScript::kRowsPerPage; ++i) {
        const float y = kRowsTop + static_cast<float>(i) * kRowHeight;
        HistoryRowView row;
        row.Row = &kit.node(SceneKit::indexed("HistoryRow", i), &page,
                            {60.0F, y, 960.0F, kRowHeight - 8.0F}, false);
        row.Row->add<Image>(kit.sprite("panel"));
        row.Picture = &kit.image(SceneKit::indexed("HistoryRowPicture", i), row.Row,
                                 {80.0F, y + 6.0F, 74.0F, 110.0F});
        row.Name = &kit.label(SceneKit::indexed("HistoryRowName", i), row.Row,
                              {172.0F, y + 4.0F, 560.0F, 64.0F}, {},
                              rowStyle(34.0F, {1, 1, 1, 1}, TextAlign::Left, true));
        row.Rarity = &kit.label(SceneKit::indexed("HistoryRowRarity", i), row.Row,
                                {172.0F, y + 68.0F, 560.0F, 48.0F}, {},
                                rowStyle(28.0F, {1, 1, 1, 1}, TextAlign::Left, false));
        row.Pity = &kit.label(SceneKit::indexed("HistoryRowPity", i), row.Row,
                              {740.0F, y + 4.0F, 262.0F, 64.0F}, {},
                              rowStyle(32.0F, {1.0F, 0.85F, 0.35F, 1.0F}, TextAlign::Right, true));
        row.When = &kit.label(SceneKit::indexed("HistoryRowWhen", i), row.Row,
                              {740.0F, y + 68.0F, 262.0F, 48.0F}, {},
                              rowStyle(24.0F, {0.75F, 0.78F, 0.9F, 1.0F}, TextAlign::Right, false));
        // Copying the view is enough: it holds pointers to scene objects, not the objects. Its
        // place in Rows matches its place on the screen.
        screen.Rows.push_back(row);
    }
    // This lies across the same area as the third and fourth rows, so it reads properly only while
    // those are hidden.
    screen.EmptyText =
        &kit.label("HistoryEmpty", &page, {90.0F, 800.0F, 900.0F, 200.0F}, {}, bodyStyle());

    // Unlike the wish arrows, the page arrows are kept by the script, along with the text between
    // them.
    screen.PagePrev = &arrowButton(kit, "HistoryPagePrev", page, {60.0F, 1650.0F, 240.0F, 110.0F},
                                   false, [&screen] { screen.TurnPage(-1); });
    screen.PageText =
        &kit.label("HistoryPageText", &page, {320.0F, 1650.0F, 440.0F, 110.0F}, {}, captionStyle());
    screen.PageNext = &arrowButton(kit, "HistoryPageNext", page, {780.0F, 1650.0F, 240.0F, 110.0F},
                                   true, [&screen] { screen.TurnPage(1); });
}

// The wish chosen here is stepped separately from the results filter: these arrows call
// StepStatsWish, not StepWishFilter.
void buildStatsPage(SceneKit& kit, HistoryScreenScript& screen, SceneObject& page) {
    arrowButton(kit, "HistoryStatsWishPrev", page, kWishPrev, false,
                [&screen] { screen.StepStatsWish(-1); });
    screen.StatsWishText = &kit.label("HistoryStatsWishText", &page, kWishText, {}, captionStyle());
    arrowButton(kit, "HistoryStatsWishNext", page, kWishNext, true,
                [&screen] { screen.StepStatsWish(1); });
    for (int i = 0; i < HistoryScreenScript::kStatRows; ++i) {
        // Each row is 74 high on a pitch of 78, so row 3 starts at 420 + 3 * 78 = 654. The caption
        // takes 52% of the width and the value the remaining 48%; the two shares must add up to
        // the whole or the texts overlap.
        const Rect r{60.0F, kStatsTop + static_cast<float>(i) * kStatHeight, 960.0F,
                     kStatHeight - 4.0F};
        StatRowView row;
        row.Row = &kit.node(SceneKit::indexed("HistoryStatRow", i), &page, r, false);
        row.Caption = &kit.label(SceneKit::indexed("HistoryStatCaption", i), row.Row,
                                 {r.x, r.y, r.w * 0.52F, r.h}, {},
                                 rowStyle(28.0F, {1, 1, 1, 1}, TextAlign::Left, false));
        row.Value = &kit.label(SceneKit::indexed("HistoryStatValue", i), row.Row,
                               {r.x + r.w * 0.52F, r.y, r.w * 0.48F, r.h}, {},
                               rowStyle(28.0F, {1.0F, 0.95F, 0.8F, 1.0F}, TextAlign::Right, true));
        screen.StatRows.push_back(row);
    }
}

}  // namespace

// Call this after the menu layer, which sets menu.MenuBg: the opening button is built under it.
void buildHistoryScreen(SceneKit& kit, MenuScript& menu) {
    // Opaque, like the collection: the menu does not show through the history.
    SceneObject& bg = kit.panel("HistoryBg", nullptr, kFullScreen, "star_field");
    kit.image("HistoryFrame", &bg, {12.0F, 24.0F, 1056.0F, kBannerFreeBottom - 24.0F}, "panel");
    HistoryScreenScript& screen = bg.add<HistoryScreenScript>();
    screen.HistoryBg = &bg;
    screen.Odds = &bg.add<LuckOddsHolder>().odds;
    screen.TitleText =
        &kit.label("HistoryTitle", &bg, {140.0F, 40.0F, 800.0F, 100.0F}, {}, titleStyle());
    // The pictures the result panel shows, class by class in the catalogue's order.
    for (std::size_t slot = 0; slot < screen.ItemSprites.size(); ++slot) {
        // The slot number links the two arrays, so kClasses needs an entry for every slot of
        // ItemSprites, in the order the script expects.
        const content::ItemClass c = catalogue::kClasses[slot];
        screen.ItemSprites[slot] =
            kit.numberedSprites(std::string(catalogue::classKey(c)) + "_", catalogue::itemCount(c));
    }

    // The pages are stacked over the full screen, with results shown and statistics hidden from
    // the start.
    SceneObject& results = kit.node("HistoryResultsPage", &bg, kFullScreen);
    SceneObject& stats = kit.node("HistoryStatsPage", &bg, kFullScreen, false);
    screen.ResultsPage = &results;
    screen.StatsPage = &stats;
    Button& resultsTab = kit.button("HistoryResultsTab", &bg, {60.0F, 170.0F, 470.0F, 110.0F},
                                    [&screen] { screen.ShowTab(0); });
    screen.ResultsTabText = &kit.label("HistoryResultsTabText", &resultsTab.owner(),
                                       {60.0F, 180.0F, 470.0F, 90.0F}, {}, captionStyle());
    Button& statsTab = kit.button("HistoryStatsTab", &bg, {550.0F, 170.0F, 470.0F, 110.0F},
                                  [&screen] { screen.ShowTab(1); });
    screen.StatsTabText = &kit.label("HistoryStatsTabText", &statsTab.owner(),
                                     {550.0F, 180.0F, 470.0F, 90.0F}, {}, captionStyle());
    screen.ResultsTab = resultsTab.owner().get<Image>();
    screen.StatsTab = statsTab.owner().get<Image>();
    // The pages and tab images must be assigned before this call. The chips and rows are only
    // built below, so nothing ShowTab does at this point can count on them.
    screen.ShowTab(0);

    buildResultsPage(kit, screen, results);
    buildStatsPage(kit, screen, stats);
    // Closing only hides the screen; its objects and the script stay, and the menu button shows
    // the same ones again.
    kit.closeButton("HistoryClose", &bg, kScreenClose, [&bg] { bg.setShown(false); });

    // The menu's way in: the top bar's free left end, across from the passes.
    Button& open = kit.button("HistoryButton", menu.MenuBg, {30.0F, 40.0F, 420.0F, 100.0F},
                              [&bg] { bg.setShown(true); });
    // The button sits on the menu, but its label belongs to the history script, like the rest of
    // this screen's words.
    screen.MenuButtonText = &kit.label("M_HistoryText", &open.owner(),
                                       {40.0F, 50.0F, 400.0F, 80.0F}, {}, captionStyle());
}

// A step apart from buildHistoryScreen, so the caller can choose where the controller falls in the
// build order.
void buildHistory(SceneKit& kit, MenuScript& /*menu*/) {
    kit.node("History", nullptr, {}).add<HistoryScript>();
}

}  // namespace ww
