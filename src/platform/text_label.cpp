// Writing a label's text from a copy, a constant or a number, each compared with what it
// shows so that a write of the same text is no change.
#include "platform/text_label.h"

#include <array>
#include <charconv>

#include "platform/same_text.h"

namespace ww {
namespace {

// The longest number text: "-2147483648".
constexpr std::size_t kDigits = 11;

std::string_view spellNumber(std::array<char, kDigits>& buffer, int value) {
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

// Whether text reads prefix, digits, suffix.
bool readsAs(std::string_view text, std::string_view prefix, std::string_view digits,
             std::string_view suffix) {
    return text.size() == prefix.size() + digits.size() + suffix.size() &&
           sameText(text.substr(0, prefix.size()), prefix) &&
           sameText(text.substr(prefix.size(), digits.size()), digits) &&
           sameText(text.substr(prefix.size() + digits.size()), suffix);
}

}  // namespace

void TextLabel::spellOut() const {
    if (source_ == Source::Constant) {
        text_.assign(constant_);
    } else if (source_ == Source::Number) {
        std::array<char, kDigits> buffer;
        text_.assign(constant_);
        text_.append(spellNumber(buffer, number_));
        text_.append(suffix_);
    }
    stale_ = false;
}

void TextLabel::setText(std::string_view text) {
    if (sameText(view(), text)) {
        // The same text: what it shows stays, now as a copy of its own.
        (void)this->text();
        source_ = Source::Copy;
        return;
    }
    text_.assign(text);
    stale_ = false;
    source_ = Source::Copy;
    noteChange();
}

void TextLabel::changeConstant(std::string_view text) {
    const bool same = sameText(view(), text);
    // An equal text leaves text_ as it was: spelled out or not, it still reads right.
    stale_ = stale_ || !same;
    source_ = Source::Constant;
    constant_ = text;
    if (!same) {
        noteChange();
    }
}

void TextLabel::changeNumber(std::string_view prefix, int value, std::string_view suffix) {
    // Other parts, or a label that held no number: the text is compared as it reads.
    std::array<char, kDigits> buffer;
    const bool same = readsAs(view(), prefix, spellNumber(buffer, value), suffix);
    source_ = Source::Number;
    constant_ = prefix;
    suffix_ = suffix;
    number_ = value;
    stale_ = stale_ || !same;
    if (!same) {
        noteChange();
    }
}

}  // namespace ww
