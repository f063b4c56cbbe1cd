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

class TextLabel : public Component {
  public:
    explicit TextLabel(std::string text = {}, TextStyle style = {})
        : text_(std::move(text)), style_(style) {}

    [[nodiscard]] const std::string& text() const { return text_; }
    // Takes a view so that a text written from a table needs no string of its own; an
    // unchanged text is left alone, a changed one reuses the label's storage.
    void setText(std::string_view text) {
        if (text != text_) {
            text_.assign(text);
            noteChange();
        }
    }

    [[nodiscard]] const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style) {
        style_ = style;
        noteChange();
    }

  private:
    std::string text_;
    TextStyle style_;
};

}  // namespace ww
