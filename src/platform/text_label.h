// A text on screen, with the few style settings the renderer needs.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/color.h"
#include "platform/component.h"

namespace ww {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    float size = 40.0F;  // reference pixels
    Color color{1.0F, 1.0F, 1.0F, 1.0F};
    TextAlign align = TextAlign::Center;
    bool bold = false;
    bool wrap = true;
};

// Most texts the game writes are constants (names, star lines, the interface's words) or
// a constant around a number (a count, the passes). The label keeps such a write as it was
// given and spells the text out only when someone reads it, so writing the same constant
// or the same number again costs a comparison, and a new one no copy and no formatting.
class TextLabel : public Component {
  public:
    explicit TextLabel(std::string text = {}, TextStyle style = {})
        : text_(std::move(text)), style_(style) {}

    // Spelled out on first read after a write; reads are the scene's thread's, like writes.
    [[nodiscard]] const std::string& text() const {
        if (stale_) {
            spellOut();
        }
        return text_;
    }
    // The same text, without spelling out a constant.
    [[nodiscard]] std::string_view view() const {
        return source_ == Source::Constant ? constant_ : std::string_view(text());
    }

    // Copies the text. An unchanged text is left alone, a changed one reuses the label's
    // storage.
    void setText(std::string_view text);
    // A text that lives as long as the program (a literal, an entry of a constant table):
    // kept as the view it is.
    void setConstantText(std::string_view text) {
        // The same constant again (a star line, a word of the interface every frame).
        if (holdsConstant(text)) {
            return;
        }
        if (source_ == Source::Constant && text.size() != constant_.size()) {
            // Another constant of another length (one item's name after another's): the
            // text changed, with no comparison needed.
            constant_ = text;
            stale_ = true;
            noteChange();
            return;
        }
        changeConstant(text);
    }
    // prefix, the value in decimal digits (a minus sign when negative), suffix; prefix and
    // suffix live as long as the program.
    void setNumberText(std::string_view prefix, int value, std::string_view suffix = {}) {
        if (source_ != Source::Number || !holdsParts(prefix, suffix)) {
            changeNumber(prefix, value, suffix);
        } else if (value != number_) {
            // The same parts around another value (a count that moved): decimal digits
            // spell a value one way only, so the text changed.
            number_ = value;
            stale_ = true;
            noteChange();
        }
    }

    // Whether the last write was setConstantText of this very constant (the same view),
    // or setNumberText of these parts and value: what a writer that keeps the label to
    // itself may take as its own last write still standing.
    [[nodiscard]] bool holdsConstant(std::string_view text) const {
        return source_ == Source::Constant && text.data() == constant_.data() &&
               text.size() == constant_.size();
    }
    [[nodiscard]] bool holdsNumber(std::string_view prefix, int value,
                                   std::string_view suffix) const {
        return source_ == Source::Number && value == number_ && holdsParts(prefix, suffix);
    }

    [[nodiscard]] const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style) {
        style_ = style;
        noteChange();
    }

  private:
    enum class Source : unsigned char { Copy, Constant, Number };
    void spellOut() const;
    [[nodiscard]] bool holdsParts(std::string_view prefix, std::string_view suffix) const {
        return prefix.data() == constant_.data() && prefix.size() == constant_.size() &&
               suffix.data() == suffix_.data() && suffix.size() == suffix_.size();
    }
    void changeConstant(std::string_view text);
    void changeNumber(std::string_view prefix, int value, std::string_view suffix);

    // The text for a copy; for the others a spelled-out copy, out of date while stale_.
    mutable std::string text_;
    mutable bool stale_ = false;
    Source source_ = Source::Copy;
    int number_ = 0;
    std::string_view constant_;  // the constant, or the number's prefix
    std::string_view suffix_;
    TextStyle style_;
};

}  // namespace ww
