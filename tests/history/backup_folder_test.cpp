// Where the backups go and what may be called one: the documents folder as user-dirs.dirs
// names it, the names the game makes and reads back, and a folder that refuses any other
// name and never replaces a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "../reliability/temp_folder.h"
#include "history/backup_names.h"
#include "history/utc_time.h"
#include "os/documents_folder.h"

namespace ww::testing {
namespace {

namespace fs = std::filesystem;

// Checks three steps in turn: finding the documents folder, turning moments into backup names and
// back, and using those names in a folder. The environment comes in as a lambda, so the machine's
// own HOME plays no part. The middle test is plain computation; the other two work in a
// TempFolder. In the last one the steps build on each other: the file written first is the one
// later read and listed.
TEST(DocumentsFolder, FollowsUserDirsAndFallsBackToDocumentsInTheHome) {
    TempFolder t;
    fs::create_directories(t / "config");
    struct Case {
        const char* dirs;  // the file's text; null for no file
        bool configHome;   // XDG_CONFIG_HOME set to t/config, else ~/.config
        std::string want;
    };
    const std::string home = (t / "home").string();
    const Case cases[] = {
        {nullptr, true, home + "/Documents"},
        {"# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", true,
         home + "/Dokumente"},
        {"XDG_DESKTOP_DIR=\"$HOME/Desk\"\n  XDG_DOCUMENTS_DIR=\"/srv/papers\"\n", true,
         "/srv/papers"},
        {"XDG_DOCUMENTS_DIR=\"$HOME\"\n", true, home},
        // Not a value the desktop writes: passed over.
        {"XDG_DOCUMENTS_DIR=relative/path\nXDG_DOCUMENTS_DIR=\"papers\"\n", true,
         home + "/Documents"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n", false, home + "/Docs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dirs != nullptr ? c.dirs : "no file");
        const fs::path config = c.configHome ? t / "config" : t / "home" / ".config";
        // Both trees go before each case, so a user-dirs.dirs from an earlier case cannot answer
        // for this one. With XDG_CONFIG_HOME set the home folder is then absent, and its path must
        // still come back.
        fs::remove_all(t / "config");
        fs::remove_all(t / "home");
        fs::create_directories(config);
        if (c.dirs != nullptr) {
            // The unnamed stream closes at the end of this statement, so the file is complete
            // before the lookup reads it.
            std::ofstream(config / "user-dirs.dirs") << c.dirs;
        }
        std::map<std::string, std::string> env{{"HOME", home}};
        if (c.configHome) {
            env["XDG_CONFIG_HOME"] = (t / "config").string();
        }
        const auto found = documentsFolder([&env](const char* n) -> std::optional<std::string> {
            const auto it = env.find(n);
            return it == env.end() ? std::nullopt : std::optional<std::string>(it->second);
        });
        ASSERT_TRUE(found);
        EXPECT_EQ(found->string(), c.want);
    }
    EXPECT_FALSE(documentsFolder([](const char*) { return std::nullopt; })) << "no home";
}

TEST(BackupNames, AreMadeFromTheMomentReadBackAndSortedNewestFirst) {
    // 951827696 is 12:34:56 on a leap day, in a century year that has one. Further down, 3723
    // seconds are 1 h 2 min 3 s, hence 010203 in the name.
    EXPECT_EQ(history::utcMinutes(1798761600), "2027-01-01 00:00");
    EXPECT_EQ(history::utcMinutes(951827696), "2000-02-29 12:34");
    EXPECT_EQ(history::backupFileName(1798761600 + 3723), "wishwell-backup-20270101-010203.json");
    EXPECT_EQ(history::backupFileName(951827696, 3), "wishwell-backup-20000229-123456-3.json");
    for (const std::int64_t t : {0LL, 951827696LL, 1798761600LL, 4102444799LL}) {
        const auto back = history::parseBackupFileName(history::backupFileName(t, 2));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->time, t);
        EXPECT_EQ(back->copy, 2);
    }
    // Each name misses by a detail: 30 February, hour 24, a copy number of 1 or with a leading
    // zero, text after the extension, a date of seven digits, another prefix, a sign among the
    // digits.
    for (const char* foreign :
         {"wishwell-backup-20270230-000000.json", "wishwell-backup-20270101-240000.json",
          "wishwell-backup-20270101-000000-1.json", "wishwell-backup-20270101-000000-02.json",
          "wishwell-backup-20270101-000000.json.bak", "wishwell-backup-2027011-000000.json",
          "before-import-1798761600.json", "wishwell-backup-+2027010-000000.json"}) {
        EXPECT_FALSE(history::parseBackupFileName(foreign)) << foreign;
    }
    // At equal times the higher copy number comes first. Sorting the names as text, last first,
    // would get this wrong, because '-' sorts before '.' and the plain name would lead.
    const auto sorted = history::newestFirst({"wishwell-backup-20270101-000000.json", "notes.txt",
                                              "wishwell-backup-20270101-000000-2.json",
                                              "wishwell-backup-20280101-000000.json"});
    ASSERT_EQ(sorted.size(), 3U);
    EXPECT_EQ(sorted[0].file, "wishwell-backup-20280101-000000.json");
    EXPECT_EQ(sorted[1].file, "wishwell-backup-20270101-000000-2.json");
    EXPECT_EQ(sorted[2].file, "wishwell-backup-20270101-000000.json");
}

TEST(DocumentsBackupFolder, TakesOnlyItsOwnNamesAndNeverReplacesAFile) {
    TempFolder t;
    fs::create_directories(t / "docs");
    // This file lies where "../secret.json" leads from docs, so a refused read below cannot be put
    // down to a missing file.
    std::ofstream(t / "secret.json") << "not for the game";
    std::ofstream(t / "docs" / "notes.txt") << "the player's own";
    DocumentsBackupFolder folder(t / "docs");
    std::string problem;
    for (const char* name : {"../secret.json", "wishwell-backup-../../x.json", "/etc/passwd",
                             "wishwell-backup-a/b.json", ".json", "notes.txt"}) {
        EXPECT_EQ(folder.write(name, "x", problem), BackupFolder::Written::No) << name;
        EXPECT_FALSE(folder.read(name, 100, problem)) << name;
    }
    const std::string name = history::backupFileName(1798761600);
    EXPECT_EQ(folder.write(name, "first", problem), BackupFolder::Written::Yes) << problem;
    EXPECT_EQ(folder.write(name, "second", problem), BackupFolder::Written::NameTaken);
    EXPECT_EQ(folder.read(name, 100, problem), "first");
    // The limit does not cut the text: with a limit of 2, all five bytes of "first" come back, and
    // a caller sees from the size that the limit was passed.
    EXPECT_EQ(folder.read(name, 2, problem)->size(), 5U) << "reads stop past the limit";
    const auto listed = folder.list(problem);
    ASSERT_TRUE(listed);
    EXPECT_EQ(*listed, std::vector<std::string>{name}) << "no part file, no foreign file";
    // A folder that is not there lists as empty, not as a failure.
    EXPECT_EQ(DocumentsBackupFolder(t / "missing").list(problem)->size(), 0U);
}

}  // namespace
}  // namespace ww::testing
