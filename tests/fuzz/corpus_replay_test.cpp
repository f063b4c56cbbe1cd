// Replays every file of the fuzz corpora through the functions the fuzzers call, so
// that each input a fuzzer ever found (and the seeds) stays fixed in the ordinary suite.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "headless/fuzz_entry.h"
#include "headless/headless_game.h"
#include "state/save_record.h"

namespace ww {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> corpus(const std::string& target) {
    const fs::path dir = fs::path(WISHWELL_SOURCE_DIR) / "tests" / "fuzz" / "corpus" / target;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    std::vector<std::string> texts;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return texts;
}

TEST(FuzzCorpus, EveryFileReplaysCleanly) {
    const auto restores = corpus("restore");
    const auto storeFiles = corpus("store_file");
    const auto scripts = corpus("script");
    ASSERT_FALSE(restores.empty());
    ASSERT_FALSE(storeFiles.empty());
    ASSERT_FALSE(scripts.empty());

    HeadlessGame game;
    for (const auto& text : restores) {
        fuzz::restoreRecord(text);
        // And the whole way, as the game restores it at start.
        game.store().setString(std::string(kSaveKey), text);
        game.restart();
        game.frames(2);
    }
    for (const auto& bytes : storeFiles) {
        fuzz::readStoreFile(bytes);
    }
    // As the fuzz target runs them: one after another, each on a fresh game.
    fuzz::ScriptFuzzer scripted;
    for (const auto& script : scripts) {
        scripted.run(script);
    }
    for (const auto& line : game.log().lines()) {
        EXPECT_EQ(line.rfind("Exception", 0), std::string::npos) << line;
    }
    std::printf("fuzz corpus replayed: %zu restore, %zu store file, %zu script inputs\n",
                restores.size(), storeFiles.size(), scripts.size());
}

}  // namespace
}  // namespace ww
