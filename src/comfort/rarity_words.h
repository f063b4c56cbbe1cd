// Says every result's rarity in words, beside its colour and stars: on the result panel
// next to the star line, and on each cell of the ten-pull grid. It only reads what the
// game shows (the panel's star line, the frame each cell was given) and writes labels
// of its own, so nothing the game reads back changes.
#pragma once

#include <string_view>
#include <vector>

#include "platform/controller.h"
#include "platform/text_label.h"

namespace ww {

class Image;
class MenuScript;
class SceneObject;

class RarityWords final : public Controller {
  public:
    // ---- bound by the scene builder ---------------------------------------------------
    TextLabel* PanelWords = nullptr;    // beside the result panel's star line
    std::vector<TextLabel*> CellWords;  // one per grid cell, 10

    // Once the main controller exists (it is created first).
    void onCreate() override;
    // Every frame, after the reveal steps of the frame: the words of what is on show.
    void onFrame() override;
    [[nodiscard]] std::string_view className() const override { return "RarityWords"; }

  private:
    // A cell of the grid: its card and hero with their frames.
    struct Cell {
        const SceneObject* book;
        const Image* bookImage;
        const SceneObject* hero;
        const Image* heroImage;
    };
    [[nodiscard]] const std::vector<Cell>& cells();
    void writeCellWords(int language);

    MenuScript* menu_ = nullptr;
    std::vector<Cell> cells_;
};

// "Five stars" and the like in the language (1 Russian, 2 English, 3 Chinese; English
// otherwise) for 3, 4 or 5 stars; empty for any other count. A constant of the word table,
// so a label keeps it as the view it is.
[[nodiscard]] std::string_view rarityInWords(int stars, int language);

}  // namespace ww
