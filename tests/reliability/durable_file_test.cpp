// The files written beside the store (a backup in the documents folder, an export, the copy
// an import keeps of what it replaces): their bytes are synced before any name leads to
// them and the folder is synced after, and any one of those calls failing leaves no torn
// file under the name and is told, never reported as written.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "headless/headless_game.h"
#include "history/backup_command.h"
#include "history/backup_names.h"
#include "os/documents_folder.h"
#include "os/file_ops.h"
#include "os/file_store.h"
#include "state/menu_script.h"
#include "temp_folder.h"

namespace ww::testing {
namespace {

namespace fs = std::filesystem;
constexpr std::int64_t kNow = 1800000000;

int backupCommandIn(const std::vector<std::string>& args, const fs::path& data, FileOps& ops) {
    std::vector<std::string> all = args;
    all.insert(all.end(), {"--data-dir", data.string()});
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    BackupCommandContext context{in, out, err, false, ops, kNow};
    return backupCommand(all, context);
}

// A store with a record and a history in it, as a short session leaves it.
std::string playedStore() {
    TempFolder t;
    HeadlessOptions o;
    o.dataDir = t.path();
    {
        HeadlessGame game(o);
        game.frames(2);
        game.menu().Summon_x10_2();
        game.pause();
    }
    return readBytes(t / FileStore::kFileName);
}

// One writer: what it is set up with in a fresh folder, how it runs, the name its file
// gets, and the calls it makes for that file, in order.
struct Writer {
    const char* what;
    std::function<void(const fs::path& folder)> setUp;
    std::function<bool(const fs::path& folder, FileOps& ops)> run;  // true: it says written
    std::string target;                                             // under the folder
    std::vector<std::string> calls;
};

std::vector<Writer> writers() {
    static const std::string store = playedStore();
    const auto putStore = [](const fs::path& folder) {
        writeBytes(folder / FileStore::kFileName, store);
    };
    const std::vector<std::string> placing = {"unlink", "open", "write",  "fsync",
                                              "close",  "link", "unlink", "folder sync"};
    const std::vector<std::string> replacing = {"unlink", "open",   "write",      "fsync",
                                                "close",  "rename", "folder sync"};
    const std::string backupName = history::backupFileName(kNow);
    return {
        {"a backup in the documents folder", [](const fs::path&) {},
         [backupName](const fs::path& folder, FileOps& ops) {
             DocumentsBackupFolder documents(folder, &ops);
             std::string problem;
             return documents.write(backupName, "the backup's bytes", problem) ==
                    BackupFolder::Written::Yes;
         },
         backupName, placing},
        {"an export over an earlier one",
         [putStore](const fs::path& folder) {
             putStore(folder);
             writeBytes(folder / "export.json", "an earlier export");
         },
         [](const fs::path& folder, FileOps& ops) {
             return backupCommandIn({"export", (folder / "export.json").string()}, folder, ops) ==
                    0;
         },
         "export.json", replacing},
        {"the copy an import keeps",
         [putStore](const fs::path& folder) {
             putStore(folder);
             SystemFileOps real;
             ASSERT_EQ(backupCommandIn({"export", (folder / "in.json").string()}, folder, real), 0);
         },
         [](const fs::path& folder, FileOps& ops) {
             return backupCommandIn({"import", (folder / "in.json").string(), "--yes"}, folder,
                                    ops) == 0;
         },
         "before-import-" + std::to_string(kNow) + ".json", placing},
    };
}

// Where `calls` starts in `journal`, as one unbroken run; npos when it is not there.
std::size_t find(const std::vector<std::string>& journal, const std::vector<std::string>& calls) {
    for (std::size_t at = 0; at + calls.size() <= journal.size(); ++at) {
        if (std::equal(calls.begin(), calls.end(), journal.begin() + static_cast<long>(at))) {
            return at;
        }
    }
    return std::string::npos;
}

std::vector<std::string> leftovers(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& name : namesStartingWith(folder, "")) {
        if (name.ends_with(".part") || name.ends_with(".tmp")) {
            out.push_back(name);
        }
    }
    return out;
}

TEST(DurableFiles, TheBytesAreSyncedBeforeTheNameLeadsToThemAndTheFolderAfter) {
    for (const Writer& w : writers()) {
        SCOPED_TRACE(w.what);
        TempFolder t;
        w.setUp(t.path());
        FaultyFileOps ops;
        ops.arm(0, false);
        ASSERT_TRUE(w.run(t.path(), ops));
        // write, fsync, close, and only then the link or rename that gives it its name,
        // then the folder's sync that keeps the name.
        EXPECT_NE(find(ops.journal(), w.calls), std::string::npos)
            << ::testing::PrintToString(ops.journal());
        EXPECT_TRUE(leftovers(t.path()).empty());
    }
}

TEST(DurableFiles, AnyCallFailingLeavesNoTornFileAndIsToldWhereItMatters) {
    for (const Writer& w : writers()) {
        SCOPED_TRACE(w.what);
        // A clean run: the file it writes, and where its own calls lie among all calls.
        std::string written;
        std::string before;
        std::string storeBefore;
        std::size_t start = 0;
        {
            TempFolder t;
            w.setUp(t.path());
            before = readBytes(t / w.target);  // empty when there is none
            storeBefore = readBytes(t / FileStore::kFileName);
            FaultyFileOps ops;
            ops.arm(0, false);
            ASSERT_TRUE(w.run(t.path(), ops));
            written = readBytes(t / w.target);
            start = find(ops.journal(), w.calls);
            ASSERT_NE(start, std::string::npos);
        }
        for (const bool persistent : {false, true}) {
            for (std::size_t k = 0; k < w.calls.size(); ++k) {
                const std::string& call = w.calls[k];
                SCOPED_TRACE(call + (persistent ? " fails for good" : " fails once") + " (call " +
                             std::to_string(k + 1) + ")");
                TempFolder t;
                w.setUp(t.path());
                FaultyFileOps ops;
                ops.arm(static_cast<int>(start + k + 1), persistent);
                const bool said = w.run(t.path(), ops);
                ASSERT_EQ(ops.journal().at(start + k), call);
                const bool exists = fs::exists(t / w.target);
                const std::string now = readBytes(t / w.target);
                // Never a torn file under the name: the old one (or none), or the new one whole.
                EXPECT_TRUE(now == written || (now == before && exists == !before.empty()))
                    << now.size();
                if (said) {
                    EXPECT_EQ(now, written);
                } else {
                    // An import that could not keep the state it replaces replaces nothing.
                    EXPECT_EQ(readBytes(t / FileStore::kFileName), storeBefore);
                }
                // Only the clean-up of a temporary name may fail unnoticed; a failed folder
                // sync leaves the whole new file, but says it may not survive a power cut.
                if (call != "unlink") {
                    EXPECT_FALSE(said);
                }
                if (call == "folder sync") {
                    EXPECT_EQ(now, written);
                }
                if (!persistent && call != "unlink") {
                    EXPECT_TRUE(leftovers(t.path()).empty())
                        << ::testing::PrintToString(leftovers(t.path()));
                }
            }
        }
    }
}

}  // namespace
}  // namespace ww::testing
