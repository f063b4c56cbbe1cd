// The pull history when full (100,000 results): a pause's save with one new result (keep
// it, serialise, put it in the store), the same with the store file's bytes made for it, the
// same through the file store onto the disk beside the disk's own floor (the same bytes
// written, synced and renamed by hand), the start's parse, and the bytes a full history holds.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "history/pull_history.h"
#include "os/file_store.h"
#include "os/store_encoding.h"
#include "platform/debug_log.h"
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

// What the file store does at that pause besides the disk: the file's bytes made again
// for the new history (escaped, checksummed) beside the record's, kept from the last save.
void BM_StoreFileFull(benchmark::State& state) {
    PullHistory h = fullHistory();
    std::map<std::string, std::string> values{{std::string(ww::kSaveKey), std::string(2000, 'y')}};
    ww::StoreEncoding encoding;
    int i = static_cast<int>(PullHistory::kCapacity);
    for (auto _ : state) {
        h.add(resultAt(i++));
        values[PullHistory::kStoreKey] = h.serialise();
        encoding.changed(PullHistory::kStoreKey);
        benchmark::DoNotOptimize(encoding.file(values).data());
    }
}

// A folder of its own under the temporary folder, removed at the end.
class BenchFolder {
  public:
    BenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "wishwell-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~BenchFolder() {
        if (path_) {
            std::filesystem::remove_all(*path_);
        }
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    [[nodiscard]] const std::optional<std::filesystem::path>& path() const { return path_; }

  private:
    std::optional<std::filesystem::path> path_;
};

void BM_HistorySaveFullToDisk(benchmark::State& state) {
    const BenchFolder folder;
    if (!folder.path()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    PullHistory h = fullHistory();
    ww::DebugLog log;
    ww::FileStore store(*folder.path(), log);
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
    if (!store.lastWriteOk()) {
        state.SkipWithError("a save failed");
    }
}

// The floor under the save above: the bytes of the same store file written to a new file,
// synced, renamed into place and the folder synced, with nothing made or checked.
void BM_BaselineWriteSyncRename(benchmark::State& state) {
    const BenchFolder folder;
    if (!folder.path()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string bytes =
        ww::FileStore::encode({{std::string(ww::kSaveKey), std::string(2000, 'y')},
                               {PullHistory::kStoreKey, fullHistory().serialise()}});
    const std::string temp = (*folder.path() / "bare.tmp").string();
    const std::string target = (*folder.path() / "bare.json").string();
    for (auto _ : state) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const bool ok =
            fd >= 0 &&
            ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
            ::fsync(fd) == 0;
        const bool closed = fd >= 0 && ::close(fd) == 0;
        const int dir = ::open(folder.path()->c_str(), O_RDONLY | O_DIRECTORY);
        const bool placed =
            ::rename(temp.c_str(), target.c_str()) == 0 && dir >= 0 && ::fsync(dir) == 0;
        if (dir >= 0) {
            ::close(dir);
        }
        if (!ok || !closed || !placed) {
            state.SkipWithError("the bare write failed");
            break;
        }
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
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
BENCHMARK(BM_StoreFileFull)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HistorySaveFullToDisk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineWriteSyncRename)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryRestoreFull)->Unit(benchmark::kMillisecond);
