// Writing and checking backup files.
#include "history/backup_file.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "os/file_store.h"
#include "state/save_record.h"

namespace ww::history {
namespace {

using Json = nlohmann::json;
using Record = MenuScript::QQXDave;

// The range a value of the record may hold in a backup: what the game itself ever saves
// (the thresholds 0 and 1 are those of a record from before the first start).
struct FieldRange {
    std::string_view name;
    double low;
    double high;
};
// A double holds every 32-bit int exactly, so the range tests lose nothing at this bound.
constexpr double kIntMax = std::numeric_limits<int>::max();
constexpr FieldRange kRanges[] = {
    {"language", 0, 3},        {"pullGameIsOcenena", 0, 2}, {"pullGameIsVk", 0, 2},
    {"garantFiveStar", 0, 16}, {"garantFoStar", 0, 17},     {"soundValue", 0, 1},
};

// A field that is not in the table may be 0 or more, up to the largest int, so a negative value is
// refused for every field. A new field that needs a tighter range needs its own row.
FieldRange rangeOf(std::string_view name) {
    for (const FieldRange& r : kRanges) {
        if (r.name == name) {
            return r;
        }
    }
    return {name, 0, kIntMax};
}

// The newline keeps the two texts apart: without it "ab" with "c" and "a" with "bc" would feed in
// the same bytes. The result is padded to eight hex digits, so 0x1a2b becomes 00001a2b.
std::string checksumOf(const std::string& recordText, const std::string& historyText) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08x",
                  static_cast<unsigned>(FileStore::checksum(recordText + "\n" + historyText)));
    return buf;
}

Json recordJson(const Record& r) {
    // The record's own writer keeps the exact float text; its object is taken as it is.
    return Json::parse(serialiseRecord(r));
}

std::string numberText(double v) {
    char buf[32];
    // Ten significant digits are enough to print the largest int, 2147483647, in full instead of
    // with an exponent.
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

// Takes one field of the record from `j`, or says why not.
template <class T>
bool readField(const Json& j, std::string_view name, T& out, std::string& problem) {
    // `out` is assigned only after its checks pass; on failure it keeps its old value and
    // `problem` is set.
    const auto it = j.find(name);
    if (it == j.end()) {
        problem = "the record has no value for " + std::string(name);
        return false;
    }
    const FieldRange range = rangeOf(name);
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) {
            problem = "the record's " + std::string(name) + " is not true or false";
            return false;
        }
        out = it->template get<bool>();
    } else if constexpr (std::is_same_v<T, float>) {
        // A NaN would slip through the range test below, where both comparisons are false for it,
        // so it is turned away here. Whole numbers are accepted too: 1 is as good as 1.0.
        if (!it->is_number() || !std::isfinite(it->template get<double>())) {
            problem = "the record's " + std::string(name) + " is not a number";
            return false;
        }
        const double v = it->template get<double>();
        if (v < range.low || v > range.high) {
            problem = "the record's " + std::string(name) + " is " + numberText(v) + ", outside " +
                      numberText(range.low) + " .. " + numberText(range.high);
            return false;
        }
        out = static_cast<float>(v);
    } else {
        if (!it->is_number_integer()) {
            problem = "the record's " + std::string(name) + " is not a whole number";
            return false;
        }
        // The parser stores non-negative whole numbers as unsigned. Reading a huge one as signed
        // could turn it negative, so each sign is read through its own type: 18446744073709551615
        // becomes about 1.8e19 and is refused as too large, and -5 is refused as below 0.
        const bool negative = it->is_number_integer() && !it->is_number_unsigned() &&
                              it->template get<std::int64_t>() < 0;
        const double v = negative ? static_cast<double>(it->template get<std::int64_t>())
                                  : static_cast<double>(it->template get<std::uint64_t>());
        if (v < range.low || v > range.high) {
            problem = "the record's " + std::string(name) + " is " + it->dump() + ", outside " +
                      numberText(range.low) + " .. " + numberText(range.high);
            return false;
        }
        // The range test has already held v within what an int can hold, so the cast keeps its
        // value.
        out = static_cast<int>(v);
    }
    return true;
}

bool readRecord(const Json& j, Record& out, std::string& problem) {
    if (!j.is_object()) {
        problem = "the record is not a JSON object";
        return false;
    }
    std::size_t known = 0;
// Expands to one readField call per saved field and leaves readRecord at the first failure. `out`
// may then be partly filled, so the caller must drop it.
#define WW_READ_FIELD(type, name)                        \
    if (!readField<type>(j, #name, out.name, problem)) { \
        return false;                                    \
    }                                                    \
    ++known;
    WW_SAVE_RECORD_FIELDS(WW_READ_FIELD)
#undef WW_READ_FIELD
    if (j.size() != known) {
        problem = "the record holds values the game does not know";
        return false;
    }
    return true;
}

BackupRead refuse(std::string problem) {
    return {std::nullopt, std::move(problem)};
}

}  // namespace

// The history goes in as one JSON string, not as nested JSON, and the checksum is taken over that
// same string. The checksum covers the record and the history; the format, version and date lie
// outside it.
std::string writeBackup(const Backup& b) {
    const std::string historyText = b.history.serialise();
    Json j = Json::object();
    j["format"] = kBackupFormat;
    j["version"] = kBackupVersion;
    j["created"] = b.created;
    j["record"] = recordJson(b.record);
    j["history"] = historyText;
    j["checksum"] = checksumOf(serialiseRecord(b.record), historyText);
    return j.dump(1) + "\n";
}

// The checks run from cheap and general to detailed, and the first that fails decides the message.
// The Backup is handed over only after the last one.
BackupRead readBackup(std::string_view text) {
    if (text.size() > kMaxBackupSize) {
        return refuse("the file is larger than any backup of ours (over 8 MB)");
    }
    // Our file nests three levels; anything deeper is dropped as it is read.
    const Json j = Json::parse(
        text.begin(), text.end(), [](int depth, Json::parse_event_t, Json&) { return depth <= 3; },
        false);
    // The parser was told not to throw, so bad text shows up as a discarded value.
    if (j.is_discarded()) {
        return refuse("the file is not JSON (it may be cut short or damaged)");
    }
    // The order matters: indexing a const object with a missing key is undefined, so contains()
    // has to come first.
    if (!j.is_object() || !j.contains("format") || j["format"] != kBackupFormat) {
        return refuse("the file is not a wishwell backup");
    }
    const auto version = j.find("version");
    if (version == j.end() || !version->is_number_integer()) {
        return refuse("the backup has no version");
    }
    // Tested before the number of parts, so a backup of another version is told about its version
    // and not about its shape.
    if (*version != kBackupVersion) {
        return refuse("the backup is of version " + version->dump() + "; this game reads version " +
                      std::to_string(kBackupVersion));
    }
    // The six are format, version, created, record, history and checksum. Each is also looked up
    // by name, so six in all leaves no room for an unknown one.
    if (j.size() != 6) {
        return refuse("the backup does not have exactly the parts it should");
    }
    const auto created = j.find("created");
    const auto record = j.find("record");
    const auto history = j.find("history");
    const auto checksum = j.find("checksum");
    if (created == j.end() || !created->is_number_integer()) {
        return refuse("the backup's date is missing or not a whole number");
    }
    if (record == j.end()) {
        return refuse("the backup has no record");
    }
    if (history == j.end() || !history->is_string()) {
        return refuse("the backup's history is missing or not a text");
    }
    if (checksum == j.end() || !checksum->is_string()) {
        return refuse("the backup has no checksum");
    }
    Backup b;
    b.created = created->get<std::int64_t>();
    std::string problem;
    if (!readRecord(*record, b.record, problem)) {
        return refuse(problem);
    }
    const std::string& historyText = history->get_ref<const std::string&>();
    // The record is serialised again from the values just read, so spacing and key order in the
    // file do not affect the sum: a backup reindented by an editor still matches.
    if (checksumOf(serialiseRecord(b.record), historyText) != checksum->get<std::string>()) {
        return refuse("the checksum does not match: the file was changed or damaged");
    }
    // Parsed after the checksum, so a damaged history is normally reported as damage, not as a
    // parsing detail.
    auto parsed = PullHistory::parse(historyText, &problem);
    if (!parsed) {
        return refuse(problem);
    }
    b.history = std::move(*parsed);
    return {std::move(b), {}};
}

BackupRead backupOfStore(const KeyValueTexts& texts, std::int64_t created) {
    Backup b;
    b.created = created;
    if (texts.record) {
        // A failed parse may have touched b.record, but refuse() returns without b.
        if (!parseRecord(*texts.record, b.record).readable) {
            return refuse("the game's saved record cannot be read");
        }
    } else {
        // What a first start holds.
        MenuScript fresh;
// The starting values are taken from a newly built MenuScript, not from the record type's own
// defaults.
#define WW_FRESH_FIELD(type, name) b.record.name = fresh.name;
        WW_SAVE_RECORD_FIELDS(WW_FRESH_FIELD)
#undef WW_FRESH_FIELD
    }
    if (texts.history) {
        std::string problem;
        auto parsed = PullHistory::parse(*texts.history, &problem);
        if (!parsed) {
            return refuse("the saved history cannot be read: " + problem);
        }
        b.history = std::move(*parsed);
    }
    return {std::move(b), {}};
}

Backup backupOf(const MenuScript& menu, const PullHistory& h, std::int64_t created) {
    Backup b;
// Relies on the menu and the record using the same name for each saved field; a name missing from
// either does not compile.
#define WW_TAKE_FIELD(type, name) b.record.name = menu.name;
    WW_SAVE_RECORD_FIELDS(WW_TAKE_FIELD)
#undef WW_TAKE_FIELD
    b.history = h;
    b.created = created;
    return b;
}

// The reverse of the copy in backupOf, for the record alone: the history has to be put back
// separately. Values are copied without a range check, so the record should come from a reader
// that has made one.
void applyRecord(const Record& record, MenuScript& menu) {
#define WW_APPLY_FIELD(type, name) menu.name = record.name;
    WW_SAVE_RECORD_FIELDS(WW_APPLY_FIELD)
#undef WW_APPLY_FIELD
}

BackupFigures figuresOf(const Backup& b) {
    const Record& r = b.record;
    BackupFigures f;
    f.passes = r.countBillets;
    f.attempts = r.countStartWarp;
    // The cast on the first term makes the whole sum run in long long: two counters at 2000000000
    // add up to 4000000000, which an int could not hold.
    f.pulls = static_cast<long long>(r.countWarp_1) + r.countWarp_2 + r.countWarp_3 +
              r.countWarp_4 + r.countWarp_5 + r.countWarp_6 + r.countWarp_7 + r.countWarp_8;
#define WW_ADD_COUNTER(type, name) f.collection += r.name;
    WW_COLLECTION_COUNTERS(WW_ADD_COUNTER)
#undef WW_ADD_COUNTER
    f.results = b.history.total();
    return f;
}

// The import prompt shows this line for both the current state and the backup, so the player
// compares the same figures in the same order.
std::string describeBackup(const Backup& b) {
    const BackupFigures f = figuresOf(b);
    return std::to_string(f.passes) + " passes, " + std::to_string(f.attempts) + " attempts, " +
           std::to_string(f.pulls) + " pulls on the counters, " + std::to_string(f.collection) +
           " items in the collection, " + std::to_string(f.results) + " results in the history";
}

}  // namespace ww::history
