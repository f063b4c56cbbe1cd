// Export and import as the player runs them: a round trip keeps every value, a bad or
// hostile file is refused with a plain reason and changes nothing, and an import asks
// first, keeps what it replaces and replaces record and history together.
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../reliability/temp_folder.h"
#include "headless/headless_game.h"
#include "history/backup_command.h"
#include "history/backup_file.h"
#include "os/file_ops.h"
#include "os/file_store.h"
#include "state/menu_script.h"
#include "state/save_record.h"
#include "warp/wish_table.h"

namespace ww::testing {
namespace {

// Runs the backup command in-process against store files that a headless game has written, with
// string streams in place of the terminal. Tests start with playInto, because an export needs a
// saved game and a refusal is judged by comparing the store's bytes before and after. Results are
// then read back from disk through storeOf or readBytes, or by starting a new game on the folder.
// The clock is this constant, which makes the name of the before-import file predictable.
constexpr std::int64_t kNow = 1800000000;

// The tests expect code 0 for done, 2 for refused and 3 for a player who answered no.
struct Outcome {
    int code = 0;
    std::string out;
    std::string err;
};

// By default there is no terminal and no input, as when a script runs the command. `answer` is
// everything the command can read, so a reply needs its own newline. The arguments are taken by
// value because the data folder is appended to them.
Outcome command(std::vector<std::string> args, const std::filesystem::path& dataDir,
                bool terminal = false, const std::string& answer = {}) {
    args.push_back("--data-dir");
    args.push_back(dataDir.string());
    std::istringstream in(answer);
    std::ostringstream out;
    std::ostringstream err;
    SystemFileOps ops;
    BackupCommandContext context{in, out, err, terminal, ops, kNow};
    Outcome r;
    r.code = backupCommand(args, context);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// A played game in `folder`: pulls on several wishes, and a record in which every field
// holds a value of its own.
void playInto(const std::filesystem::path& folder) {
    HeadlessOptions o;
    o.dataDir = folder;
    HeadlessGame game(o);
    game.frames(2);
    MenuScript& m = game.menu();
    m.SetLanguage(3);
    m.Summon_x10_2();
    // One close for each result of the ten-pull. With the single pull below this makes the 11
    // results the export test looks for.
    for (int i = 0; i < 10; ++i) {
        m.CloseOneSummon();
    }
    m.Summon(wishRow(7).singleStep());
    m.CloseOneSummon();
    // Counts up so that the int counters get 101, 102 and so on: two fields swapped on the way
    // through a file would show, which equal values would hide.
    int v = 1;
#define WW_DISTINCT(type, name)                \
    if constexpr (std::is_same_v<type, int>) { \
        m.name = 100 + v++;                    \
    }
    WW_COLLECTION_COUNTERS(WW_DISTINCT)
#undef WW_DISTINCT
    m.countWarp_5 = 77;
    // Some of the values set here are also search text: the bad-file cases look for "VkIsOcenena":
    // true and "garantFoStar": 12 in the export, so a change here needs one there.
    m.soundValue = 0.35F;
    m.pullGameIsVk = 2;
    m.VkIsOcenena = true;
    m.IsWatchingCat = true;
    m.garantFiveStar = 11;
    m.garantFoStar = 12;
    // The pause saves the record and the history; the callers read the store file straight after
    // this returns.
    game.pause();
}

// Reads the file anew on each call, so it shows what is on disk at that moment. The folder must
// already hold a store that decodes.
std::map<std::string, std::string> storeOf(const std::filesystem::path& folder) {
    return *FileStore::decode(readBytes(folder / FileStore::kFileName));
}

TEST(Backup, ExportThenImportElsewhereBringsBackEveryValueOfRecordAndHistory) {
    TempFolder from;
    TempFolder to;
    playInto(from.path());
    const std::string file = (from / "mine.json").string();
    const Outcome e = command({"export", file}, from.path());
    ASSERT_EQ(e.code, 0) << e.err;
    EXPECT_NE(e.out.find("11 results in the history"), std::string::npos) << e.out;

    playInto(to.path());  // something to replace
    // Taken before the import, since the import overwrites this file and the kept backup is
    // compared with it below.
    const std::string before = readBytes(to / FileStore::kFileName);
    const Outcome i = command({"import", file, "--yes"}, to.path());
    ASSERT_EQ(i.code, 0) << i.err;
    auto a = storeOf(from.path());
    auto b = storeOf(to.path());
    EXPECT_EQ(a.at("QQXD"), b.at("QQXD"));
    EXPECT_EQ(a.at("History"), b.at("History"));
    // The state it replaced is a backup of its own, and imports like any other.
    const auto kept =
        history::readBackup(readBytes(to / ("before-import-" + std::to_string(kNow) + ".json")));
    ASSERT_TRUE(kept.backup.has_value()) << kept.problem;
    // The backup holds a parsed record while the store holds text, so the record is serialised
    // again to compare like with like.
    EXPECT_EQ(serialiseRecord(kept.backup->record), FileStore::decode(before)->at("QQXD"));

    // And the game plays on from the imported state.
    HeadlessOptions o;
    o.dataDir = to.path();
    HeadlessGame game(o);
    EXPECT_EQ(game.menu().countWarp_5, 77);
    EXPECT_FLOAT_EQ(game.menu().soundValue, 0.35F);
}

TEST(Backup, ImportAsksAtATerminalAndRefusesWithoutOneUnlessTold) {
    TempFolder folder;
    playInto(folder.path());
    const std::string file = (folder / "b.json").string();
    ASSERT_EQ(command({"export", file}, folder.path()).code, 0);
    const std::string before = readBytes(folder / FileStore::kFileName);

    // Neither a terminal nor --yes: the command must refuse rather than wait for an answer nobody
    // can give.
    const Outcome script = command({"import", file}, folder.path());
    EXPECT_EQ(script.code, 2);
    EXPECT_NE(script.err.find("add --yes"), std::string::npos) << script.err;
    const Outcome no = command({"import", file}, folder.path(), true, "n\n");
    EXPECT_EQ(no.code, 3);
    EXPECT_NE(no.out.find("The backup holds:"), std::string::npos) << no.out;
    EXPECT_EQ(readBytes(folder / FileStore::kFileName), before);
    // The replaced state is set aside only once the import goes ahead, so neither the refusal nor
    // the "n" leaves a file behind.
    EXPECT_TRUE(namesStartingWith(folder.path(), "before-import").empty());

    const Outcome yes = command({"import", file}, folder.path(), true, "y\n");
    EXPECT_EQ(yes.code, 0) << yes.err;
    EXPECT_EQ(namesStartingWith(folder.path(), "before-import").size(), 1U);
}

TEST(Backup, BadAndHostileFilesAreRefusedWithAPlainReasonAndChangeNothing) {
    TempFolder folder;
    playInto(folder.path());
    const std::string goodFile = (folder / "good.json").string();
    ASSERT_EQ(command({"export", goodFile}, folder.path()).code, 0);
    const std::string good = readBytes(goodFile);
    // Returns a copy of the good export with the first match replaced. Text that is not found
    // fails the test here, so a case cannot quietly turn into an import of the good file.
    auto edit = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        const auto at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? s : s.replace(at, from.size(), to);
    };
    struct Case {
        std::string name;
        std::string bytes;
        std::string reason;
    };
    // The reasons also pin the order of the checks. 78 is a legal count, so only the checksum can
    // catch it, while -77 is reported by its range although its checksum is wrong too: fields are
    // checked first. The 9 MiB of spaces are refused for size before anything calls them bad JSON.
    // In the path case the old number moves to a new key "x", which keeps the file valid JSON.
    const std::vector<Case> cases = {
        {"empty", "", "the file is not JSON"},
        {"truncated", good.substr(0, good.size() / 2), "the file is not JSON"},
        {"zeros", std::string(4096, '\0'), "the file is not JSON"},
        {"another JSON file", R"({"name":"x"})", "the file is not a wishwell backup"},
        {"newer version", edit(R"("version": 1)", R"("version": 2)"),
         "the backup is of version 2; this game reads version 1"},
        {"version as text", edit(R"("version": 1)", R"("version": "1")"),
         "the backup has no version"},
        {"an extra part", edit(R"("version": 1)", R"("version": 1, "path": "../../etc/passwd")"),
         "the backup does not have exactly the parts it should"},
        {"a value changed", edit(R"("countWarp_5": 77)", R"("countWarp_5": 78)"),
         "the checksum does not match"},
        {"a negative count", edit(R"("countWarp_5": 77)", R"("countWarp_5": -77)"),
         "the record's countWarp_5 is -77, outside 0 .. 2147483647"},
        {"a huge count", edit(R"("countWarp_5": 77)", R"("countWarp_5": 99999999999999999999)"),
         "the record's countWarp_5 is not a whole number"},
        {"a language out of range", edit(R"("language": 3)", R"("language": 9)"),
         "the record's language is 9, outside 0 .. 3"},
        {"a wrong type", edit(R"("VkIsOcenena": true)", R"("VkIsOcenena": "yes")"),
         "the record's VkIsOcenena is not true or false"},
        {"a path for a number",
         edit(R"("countBillets": )", R"("countBillets": "/etc/passwd", "x": )"),
         "the record's countBillets is not a whole number"},
        {"a missing field", edit(R"("garantFoStar": 12,)", ""),
         "the record has no value for garantFoStar"},
        {"an unknown field", edit(R"("garantFoStar": 12,)", R"("garantFoStar": 12, "evil": 1,)"),
         "the record holds values the game does not know"},
        {"deep nesting", std::string(200000, '[') + std::string(200000, ']'),
         "the file is not a wishwell backup"},
        {"deep nesting in the record",
         edit(R"("record": {)",
              R"("record": {"deep": )" + std::string(5000, '[') + std::string(5000, ']') + ","),
         "the record holds values the game does not know"},
        {"huge", std::string(9 * 1024 * 1024, ' '), "the file is larger than any backup of ours"},
        {"a damaged history", edit(R"("history": "{)", R"("history": "[{)"), "the checksum"},
    };
    const std::string store = readBytes(folder / FileStore::kFileName);
    for (const Case& c : cases) {
        const std::string file = (folder / "bad.json").string();
        writeBytes(file, c.bytes);
        // With --yes the question is out of the way, so code 2 can only come from the file itself.
        const Outcome r = command({"import", file, "--yes"}, folder.path());
        EXPECT_EQ(r.code, 2) << c.name;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.name << ": " << r.err;
        EXPECT_NE(r.err.find("Nothing was changed."), std::string::npos) << c.name;
        EXPECT_EQ(readBytes(folder / FileStore::kFileName), store) << c.name;
    }
    EXPECT_TRUE(namesStartingWith(folder.path(), "before-import").empty());
    // A history that carries a right checksum but fails its own checks is refused too.
    nlohmann::json j = nlohmann::json::parse(good);
    const std::string history = R"({"version":2})";
    char sum[16];
    // The sum covers the serialised record, a newline and the history text. It has to be right
    // here, or the import would stop at the checksum and not reach the history's own checks. Eight
    // hex digits and the closing zero fit in the 16 bytes.
    std::snprintf(sum, sizeof sum, "%08x",
                  static_cast<unsigned>(FileStore::checksum(
                      serialiseRecord(history::readBackup(good).backup->record) + "\n" + history)));
    j["history"] = history;
    j["checksum"] = sum;
    // dump() lays the file out differently from the export, which does no harm: the sum is taken
    // over the record as serialised again, not over the file's bytes.
    writeBytes(folder / "bad.json", j.dump());
    const Outcome r = command({"import", (folder / "bad.json").string(), "--yes"}, folder.path());
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("the history was written by a newer version of the game"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(command({"import", (folder / "missing.json").string(), "--yes"}, folder.path()).code,
              2);
    // Covers the two imports after the loop, the newer history and the missing file.
    EXPECT_EQ(readBytes(folder / FileStore::kFileName), store);
}

}  // namespace
}  // namespace ww::testing
