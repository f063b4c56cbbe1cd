// The simulated player's session: a fresh game on one wish, single pulls and ten-pulls
// through the wish's buttons, each result closed and each grid left as a player would.
#include "app/pull_session.h"

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "presentation/item_catalogue.h"
#include "presentation/panel_sets.h"
#include "presentation/star_line.h"
#include "state/menu_script.h"
#include "warp/wish_table.h"

namespace ww {
namespace {

// Single pulls run back to back; every this many a frame runs with the clock a second on,
// so the delayed calls of the batch (the menu's hide after each pull) really run.
constexpr int kSinglesPerFrame = 4096;
constexpr double kBatchStep = 1.0;
// Passes and attempts are topped up to this whenever a pull could be refused.
constexpr int kTopUp = 1'000'000'000;

HeadlessOptions headlessOptions(const SimulateOptions& options) {
    HeadlessOptions h;
    h.seed = options.seed;
    // Nothing reads the log of a simulation: no line of it is built.
    h.keepLog = false;
    return h;
}

// The stars of the result on the panel, read off its star line: anything but a four- or
// five-star line counts as three stars, as the panel shows it. Every single pull asks.
[[gnu::always_inline]] inline int starsOnPanel(const MenuScript& menu) {
    const int stars = starsOfLine(menu.StarsLoot->view());
    return stars == 0 ? 3 : stars;
}

// The stars each cell of the ten-pull grid shows, read off its frame: the card frames of
// three, four and five stars, the hero frames of four and five. The lists are taken once
// for the ten cells.
struct GridStars {
    explicit GridStars(const MenuScript& menu)
        : cells(menu.LootBookObjxten.data(), panel::kGridCells),
          cardFrames(menu.LootBookObjxten_Image.data()),
          heroFrames(menu.LootHeroObjxten_Image.data()),
          fourStarCard(menu.LootBookObjxten_Sprites[1]),
          fiveStarCard(menu.LootBookObjxten_Sprites[2]),
          fiveStarHero(menu.LootHeroObjxten_Sprites[1]) {}

    [[nodiscard]] int inCell(std::size_t s) const {
        if (cells[s]->isShown()) {
            const Sprite* frame = cardFrames[s]->sprite();
            if (frame == fiveStarCard) {
                return 5;
            }
            return frame == fourStarCard ? 4 : 3;
        }
        return heroFrames[s]->sprite() == fiveStarHero ? 5 : 4;
    }

    std::span<SceneObject* const> cells;  // the card half of each cell
    Image* const* cardFrames;
    Image* const* heroFrames;
    const Sprite* fourStarCard;
    const Sprite* fiveStarCard;
    const Sprite* fiveStarHero;
};

}  // namespace

PullSession::PullSession(const SimulateOptions& options)
    : options_(options), game_(headlessOptions(options)), menu_(game_.menu()) {
    const std::string n = std::to_string(options.wish);
    game_.frames(1);
    // The first-launch panel asks for a language; the report names items in English.
    // The selector takes the wish 0-based, as its buttons pass it.
    game_.click("FirstLaunchEn");
    menu_.ChangeWish(options.wish - 1);
    game_.frames(2);
    // The pull history hears of every result so it can be saved at the next pause; a
    // simulation is never paused or saved, and it reads its counts from the collection,
    // so its history would be thrown away unread. Nothing of the game's state or screens
    // depends on it.
    menu_.resultListener = nullptr;
    pullOne_ = buttonOf("PullOne_" + n);
    pullTen_ = buttonOf("PullTen_" + n);
    gridClose_ = &game_.object("GridClose");
}

void PullSession::singles(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
        single();
    }
}

void PullSession::tens(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
        ten();
    }
}

void PullSession::single() {
    topUp(1);
    pullOne_->click();
    gaps_.result(starsOnPanel(menu_));
    // The tap on the result: it runs the close the player's tap runs. (Between
    // frames the name block never finishes coming in, so the tap's guard is not
    // asked here.)
    menu_.CloseOneSummon();
    if (++sinceFrame_ == kSinglesPerFrame) {
        step(kBatchStep);
    }
}

void PullSession::ten() {
    topUp(10);
    pullTen_->click();
    // The player skips the clip and then the reveal: the first result is on the
    // panel, the skip brings the other nine into the grid and shows it.
    menu_.SkipVideo();
    if (menu_.BlockNameLootAnimation->isPlaying()) {
        throw std::logic_error("the reveal is still coming in when the skip is pressed");
    }
    menu_.SkipCloseSummonCheck();
    if (!menu_.GetLootBgEndx10->isShown()) {
        throw std::logic_error("the skip did not end on the ten-pull grid");
    }
    const GridStars grid(menu_);
    for (std::size_t s = 0; s < grid.cells.size(); ++s) {
        gaps_.result(grid.inCell(s));
    }
    // One frame with the grid up (the menu's grid reset of the thresholds runs in
    // it, and the delayed calls of the pull), long enough for the reveal animations
    // to end; then the grid is left by its button.
    step(kBatchStep);
    if (game_.engine().click(*gridClose_) != ClickResult::Clicked) {
        throw std::logic_error("the grid's close button did not take the tap");
    }
}

void PullSession::finish() {
    step(kBatchStep);
}

Report PullSession::report() {
    Report r;
    const WishRow& wish = wishRow(options_.wish);
    for (int c = 0; c < catalogue::kClassCount; ++c) {
        const catalogue::ItemClass cls = catalogue::kClasses[c];
        auto& counts = r.items[static_cast<std::size_t>(c)];
        for (int k = 1; k <= catalogue::itemCount(cls); ++k) {
            const std::int64_t n = menu_.*catalogue::counterField(cls, k);
            counts.push_back(n);
            r.results += n;
            r.byStars[static_cast<std::size_t>(5 - catalogue::stars(cls))] += n;
            if (wish.featuredItem == k && wish.featuredClass == cls) {
                r.featured = n;
            }
        }
    }
    r.gaps = gaps_;
    return r;
}

Button* PullSession::buttonOf(const std::string& name) {
    SceneObject& o = game_.object(name);
    Button* b = o.get<Button>();
    if (b == nullptr || !o.isVisible() || !b->interactable()) {
        throw std::logic_error(name + " cannot be pressed after choosing the wish");
    }
    return b;
}

void PullSession::topUp(int passes) {
    if (menu_.countBillets < passes) {
        menu_.countBillets = kTopUp;
    }
    if (options_.wish == 1 && menu_.countStartWarp < passes) {
        menu_.countStartWarp = kTopUp;
    }
}

// The engine's frame with the virtual clock moved on by `seconds` in one go.
void PullSession::step(double seconds) {
    game_.engine().frame(game_.now() + seconds);
    sinceFrame_ = 0;
}

}  // namespace ww
