// The full reader of a stored record: nlohmann's SAX parser, for any text at all.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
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

}  // namespace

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

}  // namespace ww::record_readers
