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

void RarityWords::bindCells() {
    // The grid's cells are bound once, with the scene; the words keep a hand on each.
    std::vector<Cell> cells;
    for (std::size_t s = 0; s < CellWords.size(); ++s) {
        cells.push_back({menu_->LootBookObjxten.at(s), menu_->LootBookObjxten_Image.at(s),
                         menu_->LootHeroObjxten.at(s), menu_->LootHeroObjxten_Image.at(s),
                         CellWords[s]});
    }
    cells_ = std::move(cells);
}

void RarityWords::takeCells(int language) {
    // The grid shows rarity by the frame a cell was given: cards three to five stars,
    // heroes four and five.
    if (cells_.size() != CellWords.size()) {
        bindCells();
    }
    if (!frameWords_ || frameWords_->language != language) {
        frameWords_ =
            FrameWordsIn{language, FrameWords(menu_->LootBookObjxten_Sprites, 3, language),
                         FrameWords(menu_->LootHeroObjxten_Sprites, 4, language)};
    }
}

void RarityWords::writeCellWords(int language) {
    // The bound list and the language's words are made again only when either changed, out
    // of this frame's way.
    if (cells_.size() != CellWords.size() || !frameWords_ || frameWords_->language != language)
        [[unlikely]] {
        takeCells(language);
    }
    const FrameWords& book = frameWords_->book;
    const FrameWords& hero = frameWords_->hero;
    for (const Cell& cell : cells_) {
        // The words of the card, else of the hero, else none; the label given the words
        // it holds is left as it is.
        std::string_view words;
        if (cell.book->isShown()) {
            words = book.of(cell.bookImage->sprite());
        } else if (cell.hero->isShown()) {
            words = hero.of(cell.heroImage->sprite());
        }
        cell.label->setConstantText(words);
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
