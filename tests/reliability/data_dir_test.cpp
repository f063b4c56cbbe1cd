// The game binary given a data folder it cannot use: it says so and plays on unsaved.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "temp_folder.h"

namespace ww {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

struct GameRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

GameRun runGame(const TempFolder& tmp, const fs::path& dataDir) {
    writeBytes(tmp / "script", "frames 2\nset countBillets 321\nframes 2\npause\ndump\n");
    const std::string command = std::string(WISHWELL_BINARY) + " --headless --script '" +
                                (tmp / "script").string() + "' --data-dir '" + dataDir.string() +
                                "' >'" + (tmp / "out").string() + "' 2>'" + (tmp / "err").string() +
                                "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readBytes(tmp / "out"),
            readBytes(tmp / "err")};
}

TEST(DataDir, AFolderThatCannotHoldTheStoreGetsAMessageAndTheGamePlaysOnUnsaved) {
    TempFolder tmp;
    fs::create_directory(tmp / "elsewhere");
    fs::create_directory_symlink(tmp / "elsewhere", tmp / "link");
    writeBytes(tmp / "a-file", "not a folder");
    for (const fs::path& dataDir : {tmp / "link", tmp / "a-file", fs::path("/proc")}) {
        SCOPED_TRACE(dataDir.string());
        const GameRun run = runGame(tmp, dataDir);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.err.find("this session will not be saved"), std::string::npos) << run.err;
        EXPECT_NE(run.out.find("\"countBillets\":321"), std::string::npos);
    }
    EXPECT_TRUE(fs::is_empty(tmp / "elsewhere"));
    EXPECT_EQ(readBytes(tmp / "a-file"), "not a folder");
}

TEST(DataDir, AGoodFolderKeepsTheProgress) {
    TempFolder tmp;
    const GameRun run = runGame(tmp, tmp / "data");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("will not be saved"), std::string::npos) << run.err;
    EXPECT_NE(readBytes(tmp / "data" / "store.json").find("\\\"countBillets\\\":321"),
              std::string::npos);
}

}  // namespace
}  // namespace ww
