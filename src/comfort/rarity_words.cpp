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
        cells.push_back({menu_->LootBookObjxten.at(s),
                         menu_->LootBookObjxten_Image.at(s),
                         menu_->LootHeroObjxten.at(s),
                         menu_->LootHeroObjxten_Image.at(s),
                         CellWords[s],
                         Shows::Neither,
                         nullptr,
                         {}});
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
        // Every cell's words are taken again in the new language.
        for (Cell& cell : cells_) {
            cell.words = {};
            cell.shows = Shows::Neither;
            cell.frame = nullptr;
        }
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
    for (Cell& cell : cells_) {
        Shows shows = Shows::Neither;
        const Sprite* frame = nullptr;
        if (cell.book->isShown()) {
            shows = Shows::Book;
            frame = cell.bookImage->sprite();
        } else if (cell.hero->isShown()) {
            shows = Shows::Hero;
            frame = cell.heroImage->sprite();
        }
        // The same card or hero in the same frame, and the label still showing its words:
        // nothing to write.
        if (frame == cell.frame && shows == cell.shows && cell.label->holdsConstant(cell.words)) {
            continue;
        }
        cell.words = shows == Shows::Book   ? book.of(frame)
                     : shows == Shows::Hero ? hero.of(frame)
                                            : std::string_view{};
        cell.shows = shows;
        cell.frame = frame;
        cell.label->setConstantText(cell.words);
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
