// What the record's two readers share: every persisted field by name and member in
// record order, the scalar a reader hands over, and the one test of whether that scalar
// fits its field.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "state/menu_script.h"

namespace ww::record_slots {

using Record = MenuScript::QQXDave;
using RecordRef = std::variant<int Record::*, bool Record::*, float Record::*>;

struct FieldSlot {
    std::string_view name;
    RecordRef ref;
};

// Every field in record order: the flat reader expects the keys in this order and checks
// the next one first.
inline constexpr std::array kFields{
#define WW_RECORD_FIELD_SLOT(type, name) FieldSlot{#name, RecordRef{&Record::name}},
    WW_SAVE_RECORD_FIELDS(WW_RECORD_FIELD_SLOT)
#undef WW_RECORD_FIELD_SLOT
};

inline constexpr std::size_t kNoField = kFields.size();

// Position in kFields by name; kNoField for a name that is not a field.
std::size_t findField(std::string_view name);

// A scalar as the SAX parser reports it; strings, null and nested values are all "no
// value of ours" (monostate).
using Value = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double>;

// Writes v into the field when its type and range fit; false when it does not.
bool assign(Record& record, const RecordRef& ref, const Value& v);

// The note for a key whose value was ignored.
std::string ignoredNote(std::string_view name);

}  // namespace ww::record_slots
