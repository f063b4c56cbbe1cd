// The record's writer: the 94 keys in record order, each value in its shortest exact text.
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/float_text.h"
#include "state/save_record.h"

namespace ww {
namespace {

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

}  // namespace

std::string serialiseRecord(const MenuScript::QQXDave& record) {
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

}  // namespace ww
