// The pull history when full (100,000 results): a pause's save with one new result (keep
// it, serialise, put it in the store), the same through the file store onto the disk, the
// start's parse, and the bytes a full history holds.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "history/pull_history.h"
#include "platform/debug_log.h"
#include "os/file_store.h"
#include "platform/key_value_store.h"
#include "state/save_record.h"

namespace {

using ww::history::PullHistory;
using ww::history::PullResult;

PullResult resultAt(int i) {
    PullResult r;
    r.time = 1798761600 + i * 3;
    r.wish = 1 + i % 8;
    r.tenPull = i % 2 == 0;
    r.pullStart = i % 20 == 0;
    r.itemClass = i % 40 == 0 ? ww::content::ItemClass::Hero5 : ww::content::ItemClass::Card3;
    r.item = 1 + i % 10;
    r.fiveStarThreshold = 6 + i % 11;
    r.fourStarThreshold = r.fiveStarThreshold + 1;
    return r;
}

PullHistory fullHistory() {
    PullHistory h;
    for (int i = 0; i < static_cast<int>(PullHistory::kCapacity); ++i) {
        h.add(resultAt(i));
    }
    return h;
}

void BM_HistorySaveFull(benchmark::State& state) {
    PullHistory h = fullHistory();
    ww::MemoryStore store;
    int i = static_cast<int>(PullHistory::kCapacity);
    for (auto _ : state) {
        h.add(resultAt(i++));
        store.setString(PullHistory::kStoreKey, h.serialise());
    }
    state.counters["history_bytes"] = static_cast<double>(h.memoryBytes());
    state.counters["text_bytes"] = static_cast<double>(h.serialise().size());
}

void BM_HistorySaveFullToDisk(benchmark::State& state) {
    std::string folder =
        (std::filesystem::temp_directory_path() / "wishwell-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    PullHistory h = fullHistory();
    ww::DebugLog log;
    {
        ww::FileStore store(folder, log);
        store.setString(std::string(ww::kSaveKey), std::string(2000, 'x'));
        int i = static_cast<int>(PullHistory::kCapacity);
        for (auto _ : state) {
            // What a pause does: both keys, one file.
            h.add(resultAt(i++));
            store.holdWrites();
            store.setString(std::string(ww::kSaveKey), std::string(2000, 'y'));
            store.setString(PullHistory::kStoreKey, h.serialise());
            store.releaseWrites();
        }
    }
    std::filesystem::remove_all(folder);
}

void BM_HistoryRestoreFull(benchmark::State& state) {
    const std::string text = fullHistory().serialise();
    for (auto _ : state) {
        auto h = PullHistory::parse(text);
        benchmark::DoNotOptimize(h);
    }
}

}  // namespace

BENCHMARK(BM_HistorySaveFull)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HistorySaveFullToDisk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryRestoreFull)->Unit(benchmark::kMillisecond);
