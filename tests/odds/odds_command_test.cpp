// `wishwell odds` as a player runs it: the numbers of the odds module for a threshold or
// for the saved progress (restored as the game restores it, the files only read), and a
// clear message with exit code 2 for every bad command line.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "../reliability/temp_folder.h"
#include "headless/headless_game.h"
#include "odds/wish_odds.h"
#include "os/file_store.h"
#include "state/menu_script.h"
#include "state/save_record.h"

namespace ww::testing {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// Runs the built binary through a shell and checks its output and exit code from outside the
// process. The `odds` helper does each run; the JSON it captures is compared with `odds::wishOdds`
// called directly here with the same state, so the tests hold the tool to the module and not to
// written-down numbers. Saved progress is made by a headless game in a temporary folder, then
// edited on disk to reach states that the tool must repair or refuse.
struct ToolRun {
    int exitCode;
    std::string out;
};

// stdout, or stderr with `errors`.
ToolRun odds(const std::string& args, bool errors = false) {
    // The shell splits `args`, so a caller quotes whatever must stay one word. The order of the
    // redirections matters: `2>&1 >/dev/null` first points stderr at the pipe and then drops
    // stdout; the other way round both would be dropped.
    const std::string command = std::string(WISHWELL_BINARY) + " odds " + args +
                                (errors ? " 2>&1 >/dev/null" : " 2>/dev/null");
    // The deleter closes the pipe if an exception leaves the function early, for example when the
    // string cannot grow.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    char buffer[65536];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) {
        out.append(buffer, n);
    }
    // `release` gives up ownership first, so the pipe is closed once and its status can be kept.
    // The loop above has read to the end by now, so the tool isn't cut off while writing.
    const int status = pclose(pipe.release());
    // `pclose` gives a wait status, not the exit code: an exit with 2 arrives as 512 on Linux, and
    // the macro takes the 2 out of it.
    return {WEXITSTATUS(status), out};
}

// `says` is only a part of the expected message, so the wording around it may change.
struct BadLine {
    const char* args;
    const char* says;
};

class OddsCommandLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(OddsCommandLine, SaysWhatIsWrongAndExitsTwo) {
    const ToolRun run = odds(GetParam().args, true);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.out.find(GetParam().says), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("usage: wishwell odds"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Bad, OddsCommandLine,
    ::testing::Values(BadLine{"", "odds needs --wish"},
                      BadLine{"--wish 9", "--wish is a wish from 1 to 8, not '9'"},
                      BadLine{"--wish two", "not 'two'"},
                      BadLine{"--wish 2 --mode both", "--mode is single or ten, not 'both'"},
                      BadLine{"--wish 2 --pulls 0", "--pulls is a whole number from 1"},
                      BadLine{"--wish 2 --pulls 100001", "not '100001'"},
                      BadLine{"--wish 2 --threshold 5", "--threshold is a garantFiveStar from 6"},
                      BadLine{"--wish 2 --threshold 17", "not '17'"},
                      BadLine{"--wish 2 --pulls", "--pulls needs a value"},
                      BadLine{"--wish 2 --data-dir /tmp --threshold 8", "give one"},
                      BadLine{"--wish 2 --seed 4", "unknown option '--seed'"}));

// An ASSERT that fails here leaves only this helper; the calling test goes on with its next line.
void expectSameNumbers(const Json& j, const odds::WishOdds& o) {
    EXPECT_DOUBLE_EQ(j["next"]["single"]["5"].get<double>(), o.nextSingle.five);
    EXPECT_DOUBLE_EQ(j["next"]["ten"]["5"].get<double>(), o.nextTenFive);
    // Pairs each JSON key with a pointer to the matching mode, so neither mode's vectors are
    // copied.
    for (const auto& [name, m] : {std::pair{"single", &o.single}, std::pair{"ten", &o.ten}}) {
        const Json& mode = j["modes"][name];
        // Must stop on a mismatch: the loop below uses one index for both arrays.
        ASSERT_EQ(mode["fiveStar"]["within"].size(), m->fiveStar.within.size());
        for (std::size_t n = 0; n < m->fiveStar.within.size(); ++n) {
            ASSERT_DOUBLE_EQ(mode["fiveStar"]["within"][n].get<double>(), m->fiveStar.within[n]);
        }
        EXPECT_DOUBLE_EQ(mode["fiveStar"]["pulls"]["mean"].get<double>(), m->fiveStar.pulls.mean);
        EXPECT_EQ(mode["fiveStar"]["passes"]["p99"].get<long>(), m->fiveStar.passes.p99);
        EXPECT_DOUBLE_EQ(mode["longRun"]["4"].get<double>(), m->longRun.four);
        EXPECT_EQ(mode["gaps"].size(), m->gaps.size());
        // A wish without featured odds must still have the key's value as null, and one with them
        // must not.
        EXPECT_EQ(mode["featured"].is_null(), !m->featured.has_value());
    }
}

TEST(OddsCommand, PrintsTheOddsOfAThreshold) {
    const ToolRun run = odds("--wish 7 --threshold 12 --json");
    ASSERT_EQ(run.exitCode, 0);
    const Json j = Json::parse(run.out);
    EXPECT_EQ(j["state"]["garantFiveStar"], 12);
    // Only 12 was given; the tool sets the second threshold one above it, 13.
    EXPECT_EQ(j["state"]["garantFoStar"], 13);
    expectSameNumbers(j, odds::wishOdds(7, {.garantFiveStar = 12, .garantFoStar = 13}));

    const ToolRun one = odds("--wish 7 --threshold 12 --mode ten --pulls 20 --json");
    const Json k = Json::parse(one.out);
    EXPECT_FALSE(k["modes"].contains("single"));
    // Ten mode too has one entry for each pull, not for each purchase: 20 pulls give 20 entries,
    // not 2.
    EXPECT_EQ(k["modes"]["ten"]["fiveStar"]["within"].size(), 20U);

    const ToolRun table = odds("--wish 7 --threshold 12");
    ASSERT_EQ(table.exitCode, 0);
    for (const char* line : {"next single pull:", "within N pulls", "pulls to the featured item",
                             "long-run shares", "hero5_10"}) {
        EXPECT_NE(table.out.find(line), std::string::npos) << line;
    }
}

// Every file of the folder with its bytes and time of change.
std::map<std::string, std::pair<std::string, fs::file_time_type>> snapshot(const fs::path& dir) {
    std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        // Keyed by name in a sorted map, so two snapshots compare equal whatever order the
        // directory lists its files in.
        files[entry.path().filename().string()] = {readBytes(entry.path()),
                                                   fs::last_write_time(entry.path())};
    }
    return files;
}

TEST(OddsCommand, StartsFromTheSavedProgressAndOnlyReadsIt) {
    TempFolder tmp;
    {
        // The block destroys the game before the first snapshot, so nothing it writes on the way
        // out can look like a change made by the tool.
        HeadlessOptions options;
        options.dataDir = tmp.path();
        HeadlessGame game(options);
        game.frames(1);
        game.menu().garantFiveStar = 12;
        game.menu().garantFoStar = 13;
        game.menu().countWarp_1 = 37;
        game.pause();
    }
    const auto before = snapshot(tmp.path());
    const ToolRun run = odds("--wish 1 --json --data-dir '" + tmp.path().string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const Json j = Json::parse(run.out);
    EXPECT_EQ(j["state"]["garantFiveStar"], 12);
    EXPECT_EQ(j["state"]["wishPulls"], 37);
    expectSameNumbers(
        j, odds::wishOdds(1, {.garantFiveStar = 12, .garantFoStar = 13, .wishPulls = 37}));
    // The times are compared as well as the bytes, so rewriting a file with the same content would
    // also fail.
    EXPECT_EQ(snapshot(tmp.path()), before);

    // Thresholds a hand-edited record holds: the game's own start puts 0 back to rest...
    const fs::path store = tmp / FileStore::kFileName;
    // Two layers: the store decodes to a map of keys to text, and the text under the save key is
    // itself JSON.
    Json record = Json::parse(FileStore::decode(readBytes(store))->at(std::string(kSaveKey)));
    record["garantFiveStar"] = 0;
    record["garantFoStar"] = 0;
    // The store is rebuilt with this single entry; anything else it held is gone.
    writeBytes(store, FileStore::encode({{std::string(kSaveKey), record.dump()}}));
    const Json rested = Json::parse(odds("--wish 3 --json --data-dir " + tmp.path().string()).out);
    EXPECT_EQ(rested["state"]["garantFiveStar"], 6);
    EXPECT_EQ(rested["state"]["garantFoStar"], 7);

    // ...but thresholds that overlap are not a state the odds model: said, exit 1.
    record["garantFiveStar"] = 20;
    // The pairs accepted above have the second threshold one above the first, as in 12 and 13;
    // here 8 lies below 20.
    record["garantFoStar"] = 8;
    writeBytes(store, FileStore::encode({{std::string(kSaveKey), record.dump()}}));
    const ToolRun tampered = odds("--wish 3 --data-dir " + tmp.path().string(), true);
    // Not 2: the command line is right, and the saved state is what gets refused.
    EXPECT_EQ(tampered.exitCode, 1);
    EXPECT_NE(tampered.out.find("the thresholds 20 and 8 are not a pair that play produces"),
              std::string::npos)
        << tampered.out;
}

TEST(OddsCommand, AnEmptyFolderIsAFreshStartAndStaysEmpty) {
    TempFolder tmp;
    const ToolRun run = odds("--wish 2 --json --data-dir " + tmp.path().string());
    ASSERT_EQ(run.exitCode, 0);
    const Json j = Json::parse(run.out);
    EXPECT_EQ(j["state"]["garantFiveStar"], 6);
    EXPECT_NE(j["state"]["source"].get<std::string>().find("no saved progress"), std::string::npos);
    // Checked after the run, so a tool that created a store merely by opening the folder would
    // fail.
    EXPECT_TRUE(fs::is_empty(tmp.path()));
}

}  // namespace
}  // namespace ww::testing
