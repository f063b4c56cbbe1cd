// The file store on a real folder: what survives reopening, damaged files at start, the
// size limit, and the modes of what it creates.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "os/file_store.h"
#include "platform/debug_log.h"
#include "platform/store_report.h"
#include "state/save_record.h"
#include "temp_folder.h"

namespace ww {
namespace {

namespace fs = std::filesystem;
using testing::namesStartingWith;
using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;
using Values = std::map<std::string, std::string>;

// Runs FileStore on real temporary folders and checks the files it leaves as well as the values it
// returns. Most tests put saves or raw bytes in a folder, open a store there, then look at
// source(), the values and the names on disk. Opening is when files are read and damaged ones
// moved aside, so the files under test must be in place before the store is built. kOlder and
// kNewer differ only in the text under QQXD, which tells whether the backup or the primary was
// loaded.
const Values kOlder{{"QQXD", "{\"countBillets\":100}"}, {"other", "1"}};
const Values kNewer{{"QQXD", "{\"countBillets\":420}"}, {"other", "1"}};

// Collects the whole store through keys(), so comparing the result catches an unexpected key as
// well as a missing or changed one.
Values valuesOf(const FileStore& store) {
    Values out;
    for (const auto& key : store.keys()) {
        out[key] = store.getString(key, {});
    }
    return out;
}

void put(FileStore& store, const Values& values) {
    for (const auto& [k, v] : values) {
        store.setString(k, v);
    }
}

// Saves until the primary holds kNewer and the backup kOlder.
void saveOlderThenNewer(const fs::path& folder) {
    DebugLog log;
    FileStore store(folder, log);
    put(store, kOlder);
    // Each setString is a save of its own and turns the previous primary into the backup. After
    // put, the primary holds kOlder and the backup only its first key; this third save moves
    // kOlder to the backup and leaves 420 in the primary.
    store.setString("QQXD", kNewer.at("QQXD"));
    ASSERT_TRUE(store.lastWriteOk());
}

// lstat reports on a symbolic link itself, not on its target. The mask drops the file type, so the
// result compares directly with values such as 0600.
mode_t modeOf(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
}

TEST(FileStore, ValuesSurviveReopeningAndThePreviousFileBecomesTheBackup) {
    TempFolder tmp;
    const fs::path dir = tmp / "nested" / "data";
    // Neither level of this path exists yet, so the folder is prepared before a store is opened in
    // it.
    const FileStore::FolderCheck check = FileStore::prepareFolder(dir);
    ASSERT_TRUE(check.canRead && check.canWrite) << check.problem;
    saveOlderThenNewer(dir);

    EXPECT_EQ(modeOf(dir), 0700U);
    EXPECT_EQ(modeOf(dir / FileStore::kFileName), 0600U);
    EXPECT_EQ(FileStore::decode(readBytes(dir / FileStore::kBackupName)), kOlder);
    // An empty prefix lists all names in the folder, so this also proves that saving leaves no
    // temporary file behind.
    EXPECT_EQ(namesStartingWith(dir, ""),
              (std::vector<std::string>{FileStore::kFileName, FileStore::kBackupName}));

    DebugLog log;
    FileStore reopened(dir, log);
    EXPECT_EQ(reopened.source(), FileStore::Source::Primary);
    EXPECT_EQ(valuesOf(reopened), kNewer);
}

TEST(FileStore, EveryTruncationAndEverySingleBitFlipOfAFileIsDetected) {
    // A store as the game leaves it: one saved record under "QQXD".
    const Values saved{{"QQXD", serialiseRecord(MenuScript::QQXDave{})}};
    const std::string file = FileStore::encode(saved);
    ASSERT_EQ(FileStore::decode(file), saved);
    int damaged = 0;
    // The cuts run from 0, an empty file, to size() - 1, where only the last byte is missing. A
    // cut at size() would be the intact file.
    for (std::size_t cut = 0; cut < file.size(); ++cut) {
        EXPECT_FALSE(FileStore::decode(file.substr(0, cut))) << "cut at " << cut;
        ++damaged;
    }
    for (std::size_t i = 0; i < file.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = file;
            // The exclusive or changes exactly one bit of a fresh copy, so damage never adds up. A
            // file of 200 bytes gives 200 cuts and 1600 flips, 1800 damaged files in all.
            flipped[i] = static_cast<char>(flipped[i] ^ (1 << bit));
            EXPECT_FALSE(FileStore::decode(flipped)) << "byte " << i << " bit " << bit;
            ++damaged;
        }
    }
    std::printf("store files damaged and detected: %d\n", damaged);
}

struct Damage {
    const char* name;
    // Takes the intact bytes of a file and returns the damaged ones, so the same damage can be
    // applied to the primary and to the backup.
    std::function<std::string(const std::string&)> apply;
};

// The list is built on the first call and lives until the program ends, which keeps the returned
// reference valid.
const std::vector<Damage>& damages() {
    static const std::vector<Damage> all{
        {"truncated", [](const std::string& s) { return s.substr(0, s.size() / 2); }},
        {"one bit flipped",
         [](const std::string& s) {
             std::string t = s;
             // Changes one bit in the eighth byte from the end, leaving the length as it was. The
             // text must have at least 8 bytes, or the index would wrap around.
             t[t.size() - 8] = static_cast<char>(t[t.size() - 8] ^ 0x04);
             return t;
         }},
        {"garbage", [](const std::string& s) { return std::string(s.size(), '\x9c'); }},
        {"zero-filled", [](const std::string& s) { return std::string(s.size(), '\0'); }},
        {"empty", [](const std::string&) { return std::string(); }},
        {"over the size limit",
         [](const std::string& s) {
             // A well-formed file in every other way: only its size is wrong.
             Values big{{"QQXD", std::string(FileStore::kMaxFileSize, 'x')}};
             // The value alone is kMaxFileSize characters long, so the key and the framing around
             // it push the encoded file over the limit.
             return s.empty() ? s : FileStore::encode(big);
         }},
    };
    return all;
}

// What the store does at start with a damaged primary: the backup is used, the damaged
// file is moved aside untouched, and the report says so, to the log and to the player.
// With the backup damaged too, the store starts empty and both damaged files are kept.
TEST(FileStore, DamagedFilesAreMovedAsideAndTheBackupOrAFreshStartTakesOver) {
    for (const bool backupDamagedToo : {false, true}) {
        for (const Damage& damage : damages()) {
            SCOPED_TRACE(std::string(damage.name) + (backupDamagedToo ? ", backup too" : ""));
            TempFolder tmp;
            const fs::path dir = tmp.path();
            saveOlderThenNewer(dir);
            // Kept in memory so that the moved-aside file can later be compared with it byte for
            // byte.
            const std::string primaryBytes = damage.apply(readBytes(dir / FileStore::kFileName));
            writeBytes(dir / FileStore::kFileName, primaryBytes);
            const std::string backupBytes = damage.apply(readBytes(dir / FileStore::kBackupName));
            if (backupDamagedToo) {
                writeBytes(dir / FileStore::kBackupName, backupBytes);
            }

            DebugLog log;
            StoreReport report(log);
            // The report stands where other tests pass the log. It passes the store's messages on
            // to that log and also collects the notices for the player.
            FileStore store(dir, report);
            std::string said;
            for (const auto& line : log.lines()) {
                said += line + "\n";
            }

            EXPECT_EQ(store.source(),
                      backupDamagedToo ? FileStore::Source::Fresh : FileStore::Source::Backup);
            EXPECT_EQ(valuesOf(store), backupDamagedToo ? Values{} : kOlder);
            EXPECT_NE(said.find("store.json is damaged; it was moved to"), std::string::npos)
                << said;
            EXPECT_NE(said.find(backupDamagedToo ? "starts fresh" : "restored from the backup"),
                      std::string::npos)
                << said;
            // One notice is expected even when both files are damaged: it tells how the start
            // ended, not what happened to each file.
            ASSERT_EQ(report.notices().size(), 1U);
            EXPECT_EQ(report.notices()[0].kind, backupDamagedToo ? StoreNoticeKind::StartedFresh
                                                                 : StoreNoticeKind::UsedBackup);
            EXPECT_EQ(report.notices()[0].reason, StoreReason::None);
            // Damage found at start doesn't count as failing to save, so the report still says
            // progress is being kept.
            EXPECT_TRUE(report.keeping());
            // Opening from the backup doesn't write a new primary. The name stays free until the
            // next save.
            EXPECT_FALSE(fs::exists(dir / FileStore::kFileName));

            const auto aside = namesStartingWith(dir, "store.json.damaged-");
            // This prefix doesn't match the backup's "store.json.bak.damaged-" names, so the two
            // kinds are counted apart.
            ASSERT_EQ(aside.size(), 1U);
            EXPECT_EQ(readBytes(dir / aside[0]), primaryBytes);
            const auto backupAside = namesStartingWith(dir, "store.json.bak.damaged-");
            ASSERT_EQ(backupAside.size(), backupDamagedToo ? 1U : 0U);
            if (backupDamagedToo) {
                EXPECT_EQ(readBytes(dir / backupAside[0]), backupBytes);
            }

            // Play goes on: the next save lands and keeps the moved-aside files.
            store.setString("QQXD", "after");
            EXPECT_TRUE(store.lastWriteOk());
            DebugLog log2;
            FileStore reopened(dir, log2);
            EXPECT_EQ(reopened.getString("QQXD", {}), "after");
            EXPECT_EQ(namesStartingWith(dir, "store.json.damaged-"), aside);
        }
    }
}

TEST(FileStore, ASecondDamagedFileOfTheSameSecondDoesNotReplaceTheFirst) {
    TempFolder tmp;
    // The rounds follow each other at once, so both moves can fall within one second. Each store
    // finds a damaged primary and no backup.
    for (const char* bytes : {"first damage", "second damage"}) {
        writeBytes(tmp / FileStore::kFileName, bytes);
        DebugLog log;
        FileStore store(tmp.path(), log);
    }
    std::vector<std::string> kept;
    for (const auto& name : namesStartingWith(tmp.path(), "store.json.damaged-")) {
        kept.push_back(readBytes(tmp / name));
    }
    // The order of the names needn't be the order of the damage, so the contents are sorted before
    // comparing.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first damage", "second damage"}));
}

TEST(FileStore, AStoreFileThatIsASymbolicLinkIsNeitherReadNorFollowed) {
    TempFolder tmp;
    TempFolder elsewhere;
    const fs::path target = elsewhere / "secret";
    writeBytes(target, FileStore::encode(kNewer));
    // The target is a valid store, so a store that followed the link would open as Primary with
    // kNewer. Fresh shows that it was refused for being a link.
    fs::create_symlink(target, tmp / FileStore::kFileName);

    DebugLog log;
    FileStore store(tmp.path(), log);
    EXPECT_EQ(store.source(), FileStore::Source::Fresh);
    store.setString("QQXD", "mine");
    // The save must replace the link with a regular file of the store's own. Writing through the
    // link would have changed the target.
    EXPECT_EQ(FileStore::decode(readBytes(target)), kNewer);
    EXPECT_FALSE(fs::is_symlink(tmp / FileStore::kFileName));
}

TEST(FileStore, FilesWrittenBeforeTheChecksumStillOpen) {
    TempFolder tmp;
    // A bare JSON object with no header line for length and checksum. It has to open as the
    // primary, not be moved aside as damaged.
    writeBytes(tmp / FileStore::kFileName, "{\"QQXD\":\"{}\",\"other\":\"1\"}\n");
    DebugLog log;
    FileStore store(tmp.path(), log);
    EXPECT_EQ(store.source(), FileStore::Source::Primary);
    EXPECT_EQ(valuesOf(store), (Values{{"QQXD", "{}"}, {"other", "1"}}));
}

struct FolderRow {
    const char* name;
    std::function<fs::path(const TempFolder&)> make;
    bool canRead;
    bool canWrite;
    StoreReason reason;
    const char* says;
};

// What a data folder allows: a file allows nothing and is not called damaged; a link to a
// folder is that folder; a folder that can't be written can still be read.
TEST(FileStore, AFolderIsCheckedForWhatItAllows) {
    const std::vector<FolderRow> rows{
        {"a symbolic link to a folder",
         [](const TempFolder& t) {
             fs::create_directory(t / "real");
             fs::create_directory_symlink(t / "real", t / "link");
             return t / "link";
         },
         true, true, StoreReason::None, ""},
        {"a file",
         [](const TempFolder& t) {
             writeBytes(t / "file", "x");
             return t / "file";
         },
         false, false, StoreReason::NotAFolder, "not a folder"},
        {"inside a file",
         [](const TempFolder& t) {
             writeBytes(t / "file", "x");
             // A path can't continue below a plain file, so the folder can't be created here.
             return t / "file" / "data";
         },
         false, false, StoreReason::NotAFolder, "cannot"},
        {"a symbolic link to nothing",
         [](const TempFolder& t) {
             // A link can be made without its target existing, so this one leads nowhere, and the
             // check must not accept it as a folder.
             fs::create_directory_symlink(t / "gone", t / "link");
             return t / "link";
         },
         false, false, StoreReason::NotAFolder, "cannot"},
        // Not writable even for root, so the row holds whoever runs the tests.
        {"a folder nobody may write in", [](const TempFolder&) { return fs::path("/proc"); }, true,
         false, StoreReason::ReadOnly, "cannot write in it"},
    };
    for (const FolderRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A new folder for each row lets several rows use the names "file" and "link" without
        // clashing. It must outlive the check, which works on paths inside it.
        TempFolder tmp;
        const FileStore::FolderCheck check = FileStore::prepareFolder(row.make(tmp));
        EXPECT_EQ(check.canRead, row.canRead);
        EXPECT_EQ(check.canWrite, row.canWrite);
        EXPECT_EQ(check.reason, row.reason);
        EXPECT_NE(check.problem.find(row.says), std::string::npos) << check.problem;
        EXPECT_EQ(check.problem.find("damaged"), std::string::npos) << check.problem;
    }
}

}  // namespace
}  // namespace ww
