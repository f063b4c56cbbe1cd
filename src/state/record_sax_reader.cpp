// The full reader of a stored record: nlohmann's SAX parser, for any text at all.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "state/record_readers.h"
#include "state/record_slots.h"

namespace ww::record_readers {
namespace {

using namespace record_slots;

// Accepts exactly a flat JSON object; values of known keys are checked against their
// field's type and range and written into the record.
class RecordReader final : public nlohmann::json_sax<nlohmann::json> {
  public:
    explicit RecordReader(Record& record) : record_(record) {}

    bool null() override { return scalar(Value{std::monostate{}}); }
    bool boolean(bool v) override { return scalar(Value{v}); }
    bool number_integer(number_integer_t v) override { return scalar(Value{std::int64_t{v}}); }
    bool number_unsigned(number_unsigned_t v) override { return scalar(Value{std::uint64_t{v}}); }
    bool number_float(number_float_t v, const string_t& /*text*/) override {
        return scalar(Value{double{v}});
    }
    bool string(string_t& /*v*/) override { return scalar(Value{std::monostate{}}); }
    bool binary(binary_t& /*v*/) override { return scalar(Value{std::monostate{}}); }

    bool start_object(std::size_t /*elements*/) override { return open(); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t /*elements*/) override {
        // The record itself must be an object; an array can only be a (wrong) value.
        return depth_ == 0 ? false : open();
    }
    bool end_array() override { return close(); }

    bool key(string_t& k) override {
        if (depth_ == 1) {
            const std::size_t field = findField(k);
            current_ = field == kNoField ? nullptr : &kFields[field].ref;
            currentName_ = k;
        }
        return true;
    }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*ex*/) override {
        return false;
    }

    [[nodiscard]] bool sawObject() const { return sawObject_; }
    std::vector<std::string> notes;

  private:
    bool open() {
        if (depth_ == 0) {
            sawObject_ = true;
        } else if (depth_ == 1) {
            reject();  // a nested value where a scalar belongs
        }
        ++depth_;
        return true;
    }

    bool close() {
        --depth_;
        return true;
    }

    bool scalar(const Value& v) {
        if (depth_ == 0) {
            return false;  // a bare scalar is not a record
        }
        if (depth_ == 1 && current_ != nullptr) {
            if (!assign(record_, *current_, v)) {
                reject();
            }
        }
        return true;
    }

    void reject() {
        if (current_ != nullptr) {
            notes.push_back(ignoredNote(currentName_));
        }
    }

    Record& record_;
    const RecordRef* current_ = nullptr;
    std::string currentName_;
    int depth_ = 0;
    bool sawObject_ = false;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Where a value may begin or end in JSON: whitespace and the structural characters.
bool isDelimiter(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',' || c == ':' || c == '[' ||
           c == ']' || c == '{' || c == '}';
}

bool isNumberChar(char c) {
    return isDigit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// JSON's number grammar: -? (0 | [1-9][0-9]*) (.[0-9]+)? ([eE][+-]?[0-9]+)?
bool isJsonNumber(std::string_view t) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < t.size() && isDigit(t[i])) {
            ++i;
        }
        return i > from;
    };
    if (i < t.size() && t[i] == '-') {
        ++i;
    }
    if (i < t.size() && t[i] == '0') {
        ++i;
    } else if (!digits()) {
        return false;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        if (!digits()) {
            return false;
        }
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            ++i;
        }
        if (!digits()) {
            return false;
        }
    }
    return i == t.size();
}

// nlohmann's parser stops at a number beyond a double's range (it reads the number with
// strtod, and reports an infinite result as a parse error), so a single such value would
// make the whole record unreadable. Such a number is written as null instead, padded to
// its length, which the record treats as any other value of the wrong type: that key
// alone is dropped. Only a well-formed number between delimiters outside strings is
// touched, so a text that was broken stays broken. Nothing when there is no such number.
std::optional<std::string> overflowsAsNull(std::string_view text) {
    std::optional<std::string> out;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        if (!isNumberChar(c)) {
            continue;
        }
        const std::size_t start = i;
        std::size_t end = i;
        while (end < text.size() && isNumberChar(text[end])) {
            ++end;
        }
        i = end - 1;
        const std::string_view token = text.substr(start, end - start);
        if ((start > 0 && !isDelimiter(text[start - 1])) ||
            (end < text.size() && !isDelimiter(text[end])) || !isJsonNumber(token)) {
            continue;
        }
        // Every number that fits in 64 bits is finite; only a long one can overflow.
        const bool mayOverflow =
            token.size() > 20 || token.find_first_of("eE") != std::string_view::npos;
        if (!mayOverflow || std::isfinite(std::strtod(std::string(token).c_str(), nullptr))) {
            continue;
        }
        if (!out) {
            out.emplace(text);
        }
        out->replace(start, token.size(), std::string("null").append(token.size() - 4, ' '));
    }
    return out;
}

}  // namespace

RecordParse parseWithSax(std::string_view text, Record& out) {
    RecordParse result;
    Record fresh{};
    RecordReader reader(fresh);
    const std::optional<std::string> patched = overflowsAsNull(text);
    if (patched) {
        text = *patched;
    }
    const bool ok = nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &reader,
                                              nlohmann::json::input_format_t::json, true);
    if (!ok || !reader.sawObject()) {
        return result;
    }
    out = fresh;
    result.readable = true;
    result.notes = std::move(reader.notes);
    return result;
}

}  // namespace ww::record_readers
