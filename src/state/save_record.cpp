#include "state/save_record.h"

#include <algorithm>
#include <array>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>
#include <variant>

#include "platform/float_text.h"
#include "platform/string_hash.h"
#include "state/record_readers.h"

namespace ww {
namespace {

using Record = MenuScript::QQXDave;
using RecordRef = std::variant<int Record::*, bool Record::*, float Record::*>;

void appendKey(std::string& out, std::string_view name) {
    out += '"';
    out += name;
    out += "\":";
}

void appendValue(std::string& out, int v) {
    char buf[16];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, end);
}

void appendValue(std::string& out, bool v) {
    out += v ? "true" : "false";
}

void appendValue(std::string& out, float v) {
    // The shortest text that reads back as the same float. A volume is always finite;
    // should anything else ever reach here, 0 keeps the stored text valid JSON.
    if (!std::isfinite(v)) {
        v = 0.0F;
    }
    char buf[32];
    out.append(buf, writeShortest(buf, buf + sizeof buf, v));
}

struct FieldSlot {
    std::string_view name;
    RecordRef ref;
};

// Every field in record order: the flat reader expects the keys in this order and checks
// the next one first.
constexpr std::array kFields{
#define WW_RECORD_FIELD_SLOT(type, name) FieldSlot{#name, RecordRef{&Record::name}},
    WW_SAVE_RECORD_FIELDS(WW_RECORD_FIELD_SLOT)
#undef WW_RECORD_FIELD_SLOT
};

// Position in kFields by name.
const std::unordered_map<std::string, std::size_t, StringHash, std::equal_to<>>& fieldIndex() {
    static const auto index = [] {
        std::unordered_map<std::string, std::size_t, StringHash, std::equal_to<>> m;
        for (std::size_t i = 0; i < kFields.size(); ++i) {
            m.emplace(std::string(kFields[i].name), i);
        }
        return m;
    }();
    return index;
}

constexpr std::size_t kNoField = kFields.size();

std::size_t findField(std::string_view name) {
    const auto& index = fieldIndex();
    const auto it = index.find(name);
    return it == index.end() ? kNoField : it->second;
}

// A scalar as the SAX parser reports it; strings, null and nested values are all "no
// value of ours" (monostate).
using Value = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double>;

// Writes v into the field when its type and range fit; false when it does not.
bool assign(Record& record, const RecordRef& ref, const Value& v) {
    if (const auto* p = std::get_if<int Record::*>(&ref)) {
        if (const auto* i = std::get_if<std::int64_t>(&v)) {
            if (*i >= std::numeric_limits<int>::min() && *i <= std::numeric_limits<int>::max()) {
                record.*(*p) = static_cast<int>(*i);
                return true;
            }
        } else if (const auto* u = std::get_if<std::uint64_t>(&v)) {
            if (*u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                record.*(*p) = static_cast<int>(*u);
                return true;
            }
        }
        return false;
    }
    if (const auto* p = std::get_if<bool Record::*>(&ref)) {
        if (const auto* b = std::get_if<bool>(&v)) {
            record.*(*p) = *b;
            return true;
        }
        return false;
    }
    const auto* p = std::get_if<float Record::*>(&ref);
    double d = 0.0;
    if (const auto* f = std::get_if<double>(&v)) {
        d = *f;
    } else if (const auto* i = std::get_if<std::int64_t>(&v)) {
        d = static_cast<double>(*i);
    } else if (const auto* u = std::get_if<std::uint64_t>(&v)) {
        d = static_cast<double>(*u);
    } else {
        return false;
    }
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        return false;
    }
    record.*(*p) = static_cast<float>(d);
    return true;
}

std::string ignoredNote(std::string_view name) {
    std::string note = "QQXD: ignored \"";
    note += name;
    note += "\": wrong type or out of range; it keeps its fresh value";
    return note;
}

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

std::string serialiseRecord(const Record& record) {
    std::string out;
    out.reserve(2600);
    out += '{';
    bool first = true;
#define WW_WRITE_RECORD_FIELD(type, name) \
    if (!first) {                         \
        out += ',';                       \
    }                                     \
    first = false;                        \
    appendKey(out, #name);                \
    appendValue(out, record.name);
    WW_SAVE_RECORD_FIELDS(WW_WRITE_RECORD_FIELD)
#undef WW_WRITE_RECORD_FIELD
    out += '}';
    return out;
}

namespace record_readers {

RecordParse parseWithSax(std::string_view text, Record& out) {
    RecordParse result;
    Record fresh{};
    RecordReader reader(fresh);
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

}  // namespace record_readers

RecordParse parseRecord(std::string_view text, Record& out) {
    if (text.size() > kMaxRecordText) {
        return {};
    }
    // The text the game wrote itself takes the fast way; anything else, well formed or
    // not, is for the full parser to judge.
    if (auto flat = record_readers::parseFlat(text, out)) {
        return std::move(*flat);
    }
    return record_readers::parseWithSax(text, out);
}

}  // namespace ww
