#include "state/save_record.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <variant>

#include "platform/string_hash.h"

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
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, end);
}

const std::unordered_map<std::string, RecordRef, StringHash, std::equal_to<>>& recordFields() {
    static const auto fields = [] {
        std::unordered_map<std::string, RecordRef, StringHash, std::equal_to<>> m;
#define WW_RECORD_FIELD_REF(type, name) m.emplace(#name, RecordRef{&Record::name});
        WW_SAVE_RECORD_FIELDS(WW_RECORD_FIELD_REF)
#undef WW_RECORD_FIELD_REF
        return m;
    }();
    return fields;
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
            auto it = recordFields().find(k);
            current_ = it == recordFields().end() ? nullptr : &it->second;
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
    using Value = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double>;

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
            if (!assign(*current_, v)) {
                reject();
            }
        }
        return true;
    }

    void reject() {
        if (current_ != nullptr) {
            notes.push_back("QQXD: ignored \"" + currentName_ +
                            "\": wrong type or out of range; it keeps its fresh value");
        }
    }

    bool assign(const RecordRef& ref, const Value& v) {
        if (auto* p = std::get_if<int Record::*>(&ref)) {
            if (auto* i = std::get_if<std::int64_t>(&v)) {
                if (*i >= std::numeric_limits<int>::min() &&
                    *i <= std::numeric_limits<int>::max()) {
                    record_.*(*p) = static_cast<int>(*i);
                    return true;
                }
            } else if (auto* u = std::get_if<std::uint64_t>(&v)) {
                if (*u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                    record_.*(*p) = static_cast<int>(*u);
                    return true;
                }
            }
            return false;
        }
        if (auto* p = std::get_if<bool Record::*>(&ref)) {
            if (auto* b = std::get_if<bool>(&v)) {
                record_.*(*p) = *b;
                return true;
            }
            return false;
        }
        auto* p = std::get_if<float Record::*>(&ref);
        double d = 0.0;
        if (auto* f = std::get_if<double>(&v)) {
            d = *f;
        } else if (auto* i = std::get_if<std::int64_t>(&v)) {
            d = static_cast<double>(*i);
        } else if (auto* u = std::get_if<std::uint64_t>(&v)) {
            d = static_cast<double>(*u);
        } else {
            return false;
        }
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
            return false;
        }
        record_.*(*p) = static_cast<float>(d);
        return true;
    }

    Record& record_;
    const RecordRef* current_ = nullptr;
    std::string currentName_;
    int depth_ = 0;
    bool sawObject_ = false;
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

RecordParse parseRecord(std::string_view text, Record& out) {
    RecordParse result;
    if (text.size() > kMaxRecordText) {
        return result;
    }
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

}  // namespace ww
