// The fast reader of a stored record: the flat object the game writes, in one pass.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/float_text.h"
#include "state/record_readers.h"
#include "state/record_slots.h"

namespace ww::record_readers {
namespace {

using namespace record_slots;

// Our own reader for the flat object the game writes: one pass over the text, no strings
// built, the keys expected in record order. It gives up (false) on anything outside that
// shape - escapes, bytes outside printable ASCII, nested values, integers of more than 18
// digits, a float the standard reader cannot take - and nlohmann's parser then reads the
// text. Within the shape it follows the same grammar (JSON's, with its four whitespace
// characters) and reports the same values: integers as signed when they carry a minus,
// unsigned otherwise, anything with a fraction or exponent as a correctly rounded double.
class FlatReader {
  public:
    FlatReader(std::string_view text, Record& record)
        : p_(text.data()), end_(text.data() + text.size()), record_(record) {}

    bool read(std::vector<std::string>& notes) {
        skipSpace();
        if (!take('{')) {
            return false;
        }
        skipSpace();
        if (take('}')) {
            return atEnd();
        }
        std::size_t expected = 0;
        for (;;) {
            std::string_view key;
            Value value;
            if (!plainString(key)) {
                return false;
            }
            skipSpace();
            if (!take(':')) {
                return false;
            }
            skipSpace();
            if (!scalar(value)) {
                return false;
            }
            std::size_t field = kNoField;
            if (expected < kFields.size() && kFields[expected].name == key) {
                field = expected;
            } else {
                field = findField(key);
            }
            if (field != kNoField) {
                expected = field + 1;
                if (!assign(record_, kFields[field].ref, value)) {
                    notes.push_back(ignoredNote(key));
                }
            }
            skipSpace();
            if (take(',')) {
                skipSpace();
                continue;
            }
            if (take('}')) {
                return atEnd();
            }
            return false;
        }
    }

  private:
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    void skipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r')) {
            ++p_;
        }
    }

    bool take(char c) {
        if (p_ != end_ && *p_ == c) {
            ++p_;
            return true;
        }
        return false;
    }

    bool atEnd() {
        skipSpace();
        return p_ == end_;
    }

    void skipDigits() {
        while (p_ != end_ && isDigit(*p_)) {
            ++p_;
        }
    }

    // A string of printable ASCII without escapes.
    bool plainString(std::string_view& out) {
        if (!take('"')) {
            return false;
        }
        const char* start = p_;
        while (p_ != end_ && *p_ != '"') {
            const auto c = static_cast<unsigned char>(*p_);
            if (c < 0x20 || c > 0x7E || c == '\\') {
                return false;
            }
            ++p_;
        }
        if (p_ == end_) {
            return false;
        }
        out = std::string_view(start, static_cast<std::size_t>(p_ - start));
        ++p_;
        return true;
    }

    bool literal(std::string_view word) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() ||
            std::string_view(p_, word.size()) != word) {
            return false;
        }
        p_ += word.size();
        return true;
    }

    bool scalar(Value& out) {
        if (p_ == end_) {
            return false;
        }
        switch (*p_) {
            case '"': {
                std::string_view ignored;
                out = std::monostate{};
                return plainString(ignored);
            }
            case 't':
                out = true;
                return literal("true");
            case 'f':
                out = false;
                return literal("false");
            case 'n':
                out = std::monostate{};
                return literal("null");
            default:
                return number(out);
        }
    }

    bool number(Value& out) {
        constexpr std::ptrdiff_t kMaxDigits = 18;  // always fits in 64 bits
        const char* start = p_;
        const bool negative = take('-');
        const char* digits = p_;
        if (p_ == end_ || !isDigit(*p_)) {
            return false;
        }
        if (!take('0')) {
            skipDigits();
        }
        const char* digitsEnd = p_;
        bool isFloat = false;
        if (take('.')) {
            if (p_ == end_ || !isDigit(*p_)) {
                return false;
            }
            skipDigits();
            isFloat = true;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (!take('+')) {
                take('-');
            }
            if (p_ == end_ || !isDigit(*p_)) {
                return false;
            }
            skipDigits();
            isFloat = true;
        }
        if (isFloat) {
            double d = 0.0;
            const auto [ptr, ec] = readNumber(start, p_, d);
            if (ec != std::errc() || ptr != p_ || !std::isfinite(d)) {
                return false;
            }
            out = d;
            return true;
        }
        if (digitsEnd - digits > kMaxDigits) {
            return false;
        }
        std::uint64_t magnitude = 0;
        for (const char* c = digits; c != digitsEnd; ++c) {
            magnitude = magnitude * 10 + static_cast<std::uint64_t>(*c - '0');
        }
        if (negative) {
            out = -static_cast<std::int64_t>(magnitude);
        } else {
            out = magnitude;
        }
        return true;
    }

    const char* p_;
    const char* end_;
    Record& record_;
};

}  // namespace

std::optional<RecordParse> parseFlat(std::string_view text, Record& out) {
    Record fresh{};
    RecordParse result;
    if (!FlatReader(text, fresh).read(result.notes)) {
        return std::nullopt;
    }
    out = fresh;
    result.readable = true;
    return result;
}

}  // namespace ww::record_readers
