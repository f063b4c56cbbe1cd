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

// The words for the frames a cell can be given, the first of them `firstStars` stars; a
// frame past five stars, or none, has no words. Taken out of the scene once a frame, so
// the cells' label writes do not make every cell read the frame arrays again.
class FrameWords {
  public:
    FrameWords(const std::vector<Sprite*>& frames, int firstStars, int language) {
        for (std::size_t i = 0; i < frames.size() && count_ < frames_.size(); ++i) {
            frames_[count_] = frames[i];
            words_[count_] = rarityInWords(firstStars + static_cast<int>(i), language);
            ++count_;
        }
    }
    [[nodiscard]] std::string_view of(const Sprite* frame) const {
        if (frame == nullptr) {
            return {};
        }
        // The first frame that matches, as the grid's own look-up takes it.
        for (std::size_t i = 0; i < count_; ++i) {
            if (frame == frames_[i]) {
                return words_[i];
            }
        }
        return {};
    }

  private:
    std::array<const Sprite*, 3> frames_{};
    std::array<std::string_view, 3> words_{};
    std::size_t count_ = 0;
};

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

void RarityWords::writeCellWords(int language) {
    // The grid shows rarity by the frame a cell was given: cards three to five stars,
    // heroes four and five.
    const std::vector<Cell>& grid = cells();
    const FrameWords book(menu_->LootBookObjxten_Sprites, 3, language);
    const FrameWords hero(menu_->LootHeroObjxten_Sprites, 4, language);
    for (std::size_t s = 0; s < grid.size(); ++s) {
        const Cell& cell = grid[s];
        std::string_view words;
        if (cell.book->isShown()) {
            words = book.of(cell.bookImage->sprite());
        } else if (cell.hero->isShown()) {
            words = hero.of(cell.heroImage->sprite());
        }
        CellWords[s]->setConstantText(words);
    }
}

void RarityWords::onFrame() {
    const int language = menu_->language;
    if (menu_->BgLoot->isVisible()) {
        PanelWords->setConstantText(rarityInWords(starsOfLine(menu_->StarsLoot->text()), language));
    }
    if (menu_->GetLootBgEndx10->isShown()) {
        writeCellWords(language);
    }
}

}  // namespace ww
