// Says every result's rarity in words, beside its colour and stars: on the result panel
// next to the star line, and on each cell of the ten-pull grid. It only reads what the
// game shows (the panel's star line, the frame each cell was given) and writes labels
// of its own, so nothing the game reads back changes.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/controller.h"
#include "platform/text_label.h"

namespace ww {

class Image;
class MenuScript;
class SceneObject;
class Sprite;

// "Five stars" and the like in the language (1 Russian, 2 English, 3 Chinese; English
// otherwise) for 3, 4 or 5 stars; empty for any other count. A constant of the word table,
// so a label keeps it as the view it is.
[[nodiscard]] std::string_view rarityInWords(int stars, int language);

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
    // A cell of the grid: its card and hero with their frames, and its words' label. The
    // words are a constant of the language's table, so the label, given the words it
    // already holds, costs a comparison: nothing of the cell is kept beside it.
    struct Cell {
        const SceneObject* book;
        const Image* bookImage;
        const SceneObject* hero;
        const Image* heroImage;
        TextLabel* label;
    };
    // The words for the frames a cell can be given, the first of them `firstStars` stars;
    // a frame past five stars, or none, has no words. Taken out of the scene once for a
    // language: the frames are bound with the scene.
    class FrameWords {
      public:
        FrameWords(const std::vector<Sprite*>& frames, int firstStars, int language) {
            for (std::size_t i = 0; i < frames.size() && i < frames_.size(); ++i) {
                // No frame has no words, wherever it stands in the list.
                frames_[i] = frames[i];
                words_[i] = frames[i] == nullptr
                                ? std::string_view{}
                                : rarityInWords(firstStars + static_cast<int>(i), language);
            }
        }
        [[nodiscard]] std::string_view of(const Sprite* frame) const {
            // The first frame that matches, as the grid's own look-up takes it; a frame that
            // matches none has the empty words after the three, and so has no frame (a
            // slot not taken holds none). Chosen without a branch: which frame a cell shows
            // is a new draw every ten-pull.
            std::size_t at = kNone;
            for (std::size_t i = frames_.size(); i-- > 0;) {
                at = frame == frames_[i] ? i : at;
            }
            return words_[at];
        }

      private:
        static constexpr std::size_t kNone = 3;
        std::array<const Sprite*, kNone> frames_{};
        std::array<std::string_view, kNone + 1> words_{};
    };
    struct FrameWordsIn {
        int language;
        FrameWords book;
        FrameWords hero;
    };

    void bindCells();
    // Binds the cells when their count changed and takes the frames' words in the
    // language when it changed.
    void takeCells(int language);
    void writeCellWords(int language);

    MenuScript* menu_ = nullptr;
    std::vector<Cell> cells_;
    std::optional<FrameWordsIn> frameWords_;
};

}  // namespace ww
