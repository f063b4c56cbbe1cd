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
    // What a cell shows: its card, its hero, or neither.
    enum class Shows : unsigned char { Neither, Book, Hero };
    // A cell of the grid: its card and hero with their frames, its words' label, and what
    // the words were last written from, so that a cell the frame left as it was costs a
    // comparison.
    struct Cell {
        const SceneObject* book;
        const Image* bookImage;
        const SceneObject* hero;
        const Image* heroImage;
        TextLabel* label;
        Shows shows = Shows::Neither;
        const Sprite* frame = nullptr;  // of what it shows
        std::string_view words;
    };
    // The words for the frames a cell can be given, the first of them `firstStars` stars;
    // a frame past five stars, or none, has no words. Taken out of the scene once for a
    // language: the frames are bound with the scene.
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
