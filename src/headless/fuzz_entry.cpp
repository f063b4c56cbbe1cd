// The fuzz entry points: what each target does with its bytes.
#include "headless/fuzz_entry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "headless/headless_game.h"
#include "headless/scene_pool.h"
#include "headless/script_runner.h"
#include "os/file_store.h"
#include "state/save_record.h"

namespace ww::fuzz {
namespace {

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

bool sameRecord(const MenuScript::QQXDave& a, const MenuScript::QQXDave& b) {
#define WW_SAME_FIELD(type, name) \
    if (!(a.name == b.name)) {    \
        return false;             \
    }
    WW_SAVE_RECORD_FIELDS(WW_SAME_FIELD)
#undef WW_SAME_FIELD
    return true;
}

// A fuzzed script may ask for hours of frames; a few are as good for finding faults.
constexpr long kMaxFramesPerLine = 2;
constexpr int kMaxLines = 32;

}  // namespace

void restoreRecord(std::string_view bytes) {
    MenuScript::QQXDave record{};
    const RecordParse parse = parseRecord(bytes, record);
    if (!parse.readable) {
        if (!sameRecord(record, MenuScript::QQXDave{})) {
            broken("an unreadable record changed the record");
        }
        return;
    }
    // Whatever was read must survive the next save and restore unchanged.
    MenuScript::QQXDave again{};
    if (!parseRecord(serialiseRecord(record), again).readable || !sameRecord(record, again)) {
        broken("a restored record does not read back as saved");
    }
}

void readStoreFile(std::string_view bytes) {
    for (const std::string& file : {std::string(bytes), FileStore::withHeader(bytes)}) {
        const auto values = FileStore::decode(file);
        if (values && FileStore::decode(FileStore::encode(*values)) != values) {
            broken("store values do not read back as written");
        }
    }
}

ScriptFuzzer::ScriptFuzzer() : scenes_(std::make_unique<ScenePool>()) {}
ScriptFuzzer::~ScriptFuzzer() = default;

void ScriptFuzzer::endGame() {
    game_.reset();
}

void ScriptFuzzer::installCommands() {
    runner_->addCommand("frames", [this](const std::vector<std::string>& args, std::string_view) {
        if (args.size() != 1) {
            throw ScriptError("usage: frames N");
        }
        game_->frames(std::min(parseCount(args[0]), kMaxFramesPerLine));
    });
    runner_->addCommand("wait", [this](const std::vector<std::string>& args, std::string_view) {
        if (args.size() != 1) {
            throw ScriptError("usage: wait SECONDS");
        }
        (void)parseSeconds(args[0]);
        game_->frames(kMaxFramesPerLine);
    });
    // A dump walks the whole scene and costs more than the rest of an input together;
    // the dump itself has its own tests, here only its line is checked.
    runner_->addCommand("dump", [](const std::vector<std::string>& args, std::string_view) {
        if (!args.empty()) {
            throw ScriptError("usage: dump");
        }
    });
}

void ScriptFuzzer::run(std::string_view bytes) {
    startGame();
    play(bytes);
}

void ScriptFuzzer::startGame() {
    game_.reset();
    HeadlessOptions options;
    options.scenes = scenes_.get();
    game_.emplace(std::move(options));
    if (runner_ == nullptr) {
        runner_ = std::make_unique<ScriptRunner>(*game_, out_);
        installCommands();
    }
}

void ScriptFuzzer::play(std::string_view bytes) {
    int lines = 0;
    std::size_t start = 0;
    while (start <= bytes.size() && lines < kMaxLines) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) {
            end = bytes.size();
        }
        ++lines;
        try {
            runner_->execute(bytes.substr(start, end - start));
        } catch (const std::exception&) {
            // A bad line is reported and the script stops, as in the real runner; the
            // fuzzer goes on with the rest to reach more commands.
        }
        start = end + 1;
    }
    game_->random().clearFault();
    game_->random().clearQueue();
}

}  // namespace ww::fuzz
