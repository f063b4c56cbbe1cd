// The field index of the record and the type and range test both readers apply.
#include "state/record_slots.h"

#include <cmath>
#include <functional>
#include <limits>
#include <unordered_map>

#include "platform/string_hash.h"

namespace ww::record_slots {
namespace {

// Position in kFields by name.
const std::unordered_map<std::string, std::size_t, StringHash, std::equal_to<>>& fieldIndex() {
    // Built once, on the first call, and not changed afterwards. Each name maps to its place in
    // kFields, so language gives 0 and countWarp_1 gives 7.
    static const auto index = [] {
        std::unordered_map<std::string, std::size_t, StringHash, std::equal_to<>> m;
        for (std::size_t i = 0; i < kFields.size(); ++i) {
            m.emplace(std::string(kFields[i].name), i);
        }
        return m;
    }();
    return index;
}

}  // namespace

std::size_t findField(std::string_view name) {
    const auto& index = fieldIndex();
    const auto it = index.find(name);
    // kNoField equals kFields.size(), one past the last slot, so a caller must test for it before
    // indexing kFields.
    return it == index.end() ? kNoField : it->second;
}

// The alternative held by ref picks the branch, and the one held by v must suit it: a bool does
// not fill an int field, nor a number a bool field. The record is written only just before true is
// returned, so a refused value leaves the field as it was.
bool assign(Record& record, const RecordRef& ref, const Value& v) {
    if (const auto* p = std::get_if<int Record::*>(&ref)) {
        if (const auto* i = std::get_if<std::int64_t>(&v)) {
            if (*i >= std::numeric_limits<int>::min() && *i <= std::numeric_limits<int>::max()) {
                record.*(*p) = static_cast<int>(*i);
                return true;
            }
        } else if (const auto* u = std::get_if<std::uint64_t>(&v)) {
            // An unsigned value needs only the upper test: 2147483647 fits, 2147483648 is refused.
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
    // Tested while still a double, because converting a value beyond float's range is undefined:
    // 1e39 is refused, while 0.1 passes and is rounded.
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

}  // namespace ww::record_slots
