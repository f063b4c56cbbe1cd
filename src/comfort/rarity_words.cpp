// Rarity in words for the result panel and the ten-pull grid.
#include "comfort/rarity_words.h"

#include <array>
#include <utility>

#include "comfort/words.h"
#include "presentation/star_line.h"
#include "screens/main_camera.h"
#include "state/menu_script.h"

namespace ww {
namespace {

constexpr std::array<comfort::Words, 3> kRarity{{
    {"Три звезды", "Three stars", "三星"},
    {"Четыре звезды", "Four stars", "四星"},
    {"Пять звёзд", "Five stars", "五星"},
}};

// Which entry of the frame sprites the cell's frame is, or -1.
int frameIndex(const Image& frame, const std::vector<Sprite*>& frames) {
    const Sprite* given = frame.sprite();
    if (given == nullptr) {
        return -1;
    }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (given == frames[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

std::string_view rarityInWords(int stars, int language) {
    if (stars < 3 || stars > 5) {
        return {};
    }
    return kRarity[static_cast<std::size_t>(stars - 3)].in(language);
}

void RarityWords::onCreate() {
    menu_ = &mainCameraMenu(scene());
}

const std::vector<RarityWords::Cell>& RarityWords::cells() {
    // The grid's cells are bound once, with the scene; the words keep a hand on each.
    if (cells_.size() != CellWords.size()) {
        std::vector<Cell> cells;
        for (std::size_t s = 0; s < CellWords.size(); ++s) {
            cells.push_back({menu_->LootBookObjxten.at(s), menu_->LootBookObjxten_Image.at(s),
                             menu_->LootHeroObjxten.at(s), menu_->LootHeroObjxten_Image.at(s)});
        }
        cells_ = std::move(cells);
    }
    return cells_;
}

int RarityWords::cellStars(const Cell& cell) const {
    // The grid shows rarity by the frame a cell was given: cards three to five stars,
    // heroes four and five.
    if (cell.book->isShown()) {
        const int i = frameIndex(*cell.bookImage, menu_->LootBookObjxten_Sprites);
        return i < 0 ? 0 : 3 + i;
    }
    if (cell.hero->isShown()) {
        const int i = frameIndex(*cell.heroImage, menu_->LootHeroObjxten_Sprites);
        return i < 0 ? 0 : 4 + i;
    }
    return 0;
}

void RarityWords::onFrame() {
    const int language = menu_->language;
    if (menu_->BgLoot->isVisible()) {
        PanelWords->setConstantText(rarityInWords(starsOfLine(menu_->StarsLoot->text()), language));
    }
    if (menu_->GetLootBgEndx10->isShown()) {
        const std::vector<Cell>& grid = cells();
        for (std::size_t s = 0; s < grid.size(); ++s) {
            CellWords[s]->setConstantText(rarityInWords(cellStars(grid[s]), language));
        }
    }
}

}  // namespace ww
