// The game binary and its data folder: one rule for every kind of folder. What can be read
// is read, what can't be written is said on stderr with the reason (once), a good file is
// never called damaged, and a run whose progress was not kept ends with a non-zero code.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "os/file_store.h"
#include "os/store_setup.h"
#include "temp_folder.h"

namespace ww {
namespace {

namespace fs = std::filesystem;
using testing::namesStartingWith;
using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

struct GameRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Shows the restored passes, sets 321 and saves twice (so a failing folder fails twice).
constexpr const char* kScript =
    "frames 2\ndump\nset countBillets 321\nframes 2\npause\nframes 2\npause\n";

// Root may write in any folder whatever its mode, so when the tests run as root the game
// runs as nobody, and a read-only folder is one for it too.
bool runsAsRoot() {
    return ::geteuid() == 0;
}

GameRun runGame(const TempFolder& tmp, const fs::path& dataDir, const std::string& script) {
    writeBytes(tmp / "script", script);
    const std::string asNobody =
        runsAsRoot() ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    const std::string command = asNobody + WISHWELL_BINARY + " --headless --script '" +
                                (tmp / "script").string() + "' --data-dir '" + dataDir.string() +
                                "' >'" + (tmp / "out").string() + "' 2>'" + (tmp / "err").string() +
                                "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readBytes(tmp / "out"),
            readBytes(tmp / "err")};
}

// The passes in the first state dump of a run.
bool startedWith(const GameRun& run, int passes) {
    const std::string first = run.out.substr(0, run.out.find('\n'));
    return first.find("\"countBillets\":" + std::to_string(passes) + ",") != std::string::npos;
}

int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

// A folder holding a save with 777 passes, as an earlier run of the game leaves it.
void saveSevenHundredSeventySeven(const TempFolder& tmp, const fs::path& folder) {
    const GameRun run = runGame(tmp, folder, "frames 2\nset countBillets 777\npause\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_TRUE(fs::exists(folder / FileStore::kFileName));
}

struct FolderCase {
    const char* name;
    // Makes the data folder under tmp and returns the path to give.
    std::function<fs::path(const TempFolder&)> make;
    int readsPasses;     // the passes the run starts with (160: a fresh start)
    const char* notice;  // what stderr tells the player; empty for nothing
    bool kept;           // the progress of the run is on disk afterwards
};

const char* const kNotAFolder = "Progress is not being saved: the place for saves is not a folder.";
const char* const kReadOnly = "Progress is not being saved: the save folder cannot be written to.";

TEST(DataDir, EveryKindOfFolderIsReadWhereItCanBeAndToldWhereItCannotBeWritten) {
    const std::vector<FolderCase> cases{
        {"a new folder", [](const TempFolder& t) { return t / "new" / "data"; }, 160, "", true},
        {"a folder with a save",
         [](const TempFolder& t) {
             saveSevenHundredSeventySeven(t, t / "data");
             return t / "data";
         },
         777, "", true},
        // A link is the folder it leads to, for the game and the headless run alike.
        {"a symbolic link to a folder with a save",
         [](const TempFolder& t) {
             saveSevenHundredSeventySeven(t, t / "real");
             fs::create_directory_symlink(t / "real", t / "link");
             return t / "link";
         },
         777, "", true},
        {"a plain file",
         [](const TempFolder& t) {
             writeBytes(t / "file", "not a folder");
             return t / "file";
         },
         160, kNotAFolder, false},
        {"a folder nobody may write in", [](const TempFolder&) { return fs::path("/proc"); }, 160,
         kReadOnly, false},
        {"a read-only folder with a save",
         [](const TempFolder& t) {
             saveSevenHundredSeventySeven(t, t / "data");
             for (const auto& entry : fs::directory_iterator(t / "data")) {
                 fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::group_read |
                                                   fs::perms::others_read);
             }
             fs::permissions(t / "data", fs::perms::owner_read | fs::perms::owner_exec |
                                             fs::perms::group_read | fs::perms::group_exec |
                                             fs::perms::others_read | fs::perms::others_exec);
             return t / "data";
         },
         777, kReadOnly, false},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        // Whoever runs the game must reach the folder and the script.
        fs::permissions(tmp.path(), fs::perms::all, fs::perm_options::replace);
        const fs::path dataDir = c.make(tmp);
        const std::string before =
            fs::is_regular_file(dataDir) ? readBytes(dataDir) : readBytes(dataDir / "store.json");

        const GameRun run = runGame(tmp, dataDir, kScript);
        EXPECT_TRUE(startedWith(run, c.readsPasses)) << run.out;
        EXPECT_EQ(run.exitCode, c.kept ? 0 : kExitProgressNotKept) << run.err;
        EXPECT_EQ(run.err.find("damaged"), std::string::npos) << run.err;
        if (*c.notice == '\0') {
            EXPECT_EQ(run.err, "");
        } else {
            // Once, with the place and the system's words, though both saves failed.
            EXPECT_EQ(count(run.err, c.notice), 1) << run.err;
            EXPECT_NE(run.err.find("wishwell: " + std::string(c.notice) + " (" + dataDir.string()),
                      std::string::npos)
                << run.err;
        }
        if (c.kept) {
            EXPECT_NE(readBytes(dataDir / "store.json").find("\\\"countBillets\\\":321"),
                      std::string::npos);
        } else if (fs::is_regular_file(dataDir)) {
            EXPECT_EQ(readBytes(dataDir), before);
        } else {
            EXPECT_EQ(readBytes(dataDir / "store.json"), before);
        }
    }
}

#ifdef WISHWELL_HAVE_DESKTOP
// The window on SDL's dummy driver, quitting after its first frame (the quit saves).
GameRun runWindow(const TempFolder& tmp, const fs::path& dataDir) {
    const std::string asNobody =
        runsAsRoot() ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + asNobody +
                                WISHWELL_BINARY + " --measure-startup --data-dir '" +
                                dataDir.string() + "' >'" + (tmp / "out").string() + "' 2>'" +
                                (tmp / "err").string() + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readBytes(tmp / "out"),
            readBytes(tmp / "err")};
}

// The game in its window keeps the same rule as the headless run, and its exit code says
// when the progress was not kept.
TEST(DataDir, TheWindowedGameKeepsTheSameRule) {
    struct WindowCase {
        const char* name;
        std::function<fs::path(const TempFolder&)> make;
        const char* notice;
    };
    const std::vector<WindowCase> cases{
        {"a symbolic link to a folder",
         [](const TempFolder& t) {
             fs::create_directory(t / "real");
             fs::permissions(t / "real", fs::perms::all, fs::perm_options::replace);
             fs::create_directory_symlink(t / "real", t / "link");
             return t / "link";
         },
         ""},
        {"a plain file",
         [](const TempFolder& t) {
             writeBytes(t / "file", "not a folder");
             return t / "file";
         },
         kNotAFolder},
        {"a folder nobody may write in", [](const TempFolder&) { return fs::path("/proc"); },
         kReadOnly},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        fs::permissions(tmp.path(), fs::perms::all, fs::perm_options::replace);
        const fs::path dataDir = c.make(tmp);
        const GameRun run = runWindow(tmp, dataDir);
        EXPECT_EQ(run.exitCode, *c.notice == '\0' ? 0 : kExitProgressNotKept) << run.err;
        EXPECT_EQ(run.err.find("damaged"), std::string::npos) << run.err;
        if (*c.notice == '\0') {
            EXPECT_TRUE(fs::exists(tmp / "real" / FileStore::kFileName)) << run.err;
        } else {
            EXPECT_EQ(count(run.err, "wishwell: " + std::string(c.notice)), 1) << run.err;
        }
    }
}
#endif

// The saved file damaged: the player hears that the save before it was used, and the run
// goes on and saves as usual.
TEST(DataDir, ADamagedSaveIsToldAndTheBackupTakesOver) {
    TempFolder tmp;
    fs::permissions(tmp.path(), fs::perms::all, fs::perm_options::replace);
    const fs::path data = tmp / "data";
    saveSevenHundredSeventySeven(tmp, data);
    const GameRun second = runGame(tmp, data, "frames 2\nset countBillets 555\npause\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    writeBytes(data / FileStore::kFileName, "wishwell-store 1 length=3 crc32=00000000\nxyz");

    const GameRun run = runGame(tmp, data, kScript);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(startedWith(run, 777)) << run.out;
    EXPECT_EQ(count(run.err,
                    "wishwell: The last save was damaged; the save before it was loaded "
                    "instead. ("),
              1)
        << run.err;
    EXPECT_EQ(namesStartingWith(data, "store.json.damaged-").size(), 1U);
    EXPECT_NE(readBytes(data / FileStore::kFileName).find("\\\"countBillets\\\":321"),
              std::string::npos);
}

}  // namespace
}  // namespace ww
