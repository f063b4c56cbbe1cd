// A simulation run: cut into chunks of a fixed size, each played by a fresh session from a
// seed of its own, taken in turn by worker threads; each chunk's report checked against what
// its screens showed, and their sum printed.
#include "app/simulate.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/pull_session.h"
#include "app/simulate_output.h"
#include "app/simulate_stats.h"

namespace ww {
namespace {

// Runs at least this long get a progress line.
constexpr std::int64_t kProgressSingles = 2'000'000;
constexpr std::int64_t kProgressTens = 200'000;

// The size of a chunk decides what a run prints, so it is fixed here and never taken from
// the machine. A million results a chunk: large enough that starting a fresh game is
// nothing beside it, small enough that a long run spreads over every core.
constexpr std::int64_t kChunkSingles = 1'000'000;
constexpr std::int64_t kChunkTens = 100'000;

// The seed of chunk `index`: the run's own seed for the first (so a run of one chunk is the
// run it always was), a well-mixed one of seed and index for the others.
std::uint64_t chunkSeed(std::uint64_t seed, std::int64_t index) {
    if (index == 0) {
        return seed;
    }
    // splitmix64's finaliser over the seed stepped by the index.
    std::uint64_t z = seed + static_cast<std::uint64_t>(index) * 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// One chunk played to its end; the collection and the screens must tell the same story.
Report playChunk(const SimulateOptions& options, std::uint64_t seed, std::int64_t pulls,
                 const std::function<void(std::int64_t)>& onPulls) {
    SimulateOptions chunk = options;
    chunk.seed = seed;
    chunk.pulls = pulls;
    PullSession session(chunk);
    // Progress goes out in a hundred steps of the whole run at most.
    const std::int64_t tick = std::max<std::int64_t>(options.pulls / 100, 1);
    for (std::int64_t played = 0; played < pulls;) {
        const std::int64_t batch = std::min(tick, pulls - played);
        if (options.tenPulls) {
            session.tens(batch);
        } else {
            session.singles(batch);
        }
        played += batch;
        onPulls(batch);
    }
    session.finish();
    Report report = session.report();
    const std::int64_t expected = options.tenPulls ? pulls * 10 : pulls;
    if (report.results != expected || report.byStars[0] != session.fiveStarsSeen()) {
        throw std::runtime_error("the collection counted " + std::to_string(report.results) +
                                 " results and " + std::to_string(report.byStars[0]) +
                                 " five-stars, the screens showed " + std::to_string(expected) +
                                 " and " + std::to_string(session.fiveStarsSeen()));
    }
    return report;
}

}  // namespace

std::int64_t simulateChunkPulls(const SimulateOptions& options) {
    if (options.chunkPulls > 0) {
        return options.chunkPulls;
    }
    return options.tenPulls ? kChunkTens : kChunkSingles;
}

int runSimulate(const SimulateOptions& options, std::ostream& out, std::ostream& progress) {
    const std::int64_t chunkPulls = simulateChunkPulls(options);
    const std::int64_t chunks = (options.pulls + chunkPulls - 1) / chunkPulls;
    const int cores = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    const auto workers =
        static_cast<int>(std::min<std::int64_t>(options.jobs > 0 ? options.jobs : cores, chunks));

    const bool showProgress =
        options.pulls >= (options.tenPulls ? kProgressTens : kProgressSingles);
    std::mutex progressLock;
    std::int64_t done = 0;
    auto onPulls = [&](std::int64_t pulls) {
        if (!showProgress) {
            return;
        }
        const std::lock_guard<std::mutex> hold(progressLock);
        done += pulls;
        progress << "\rsimulate: " << done << " of " << options.pulls << " pulls" << std::flush;
    };

    // Every worker sums the chunks it took into its own report; sums of counts do not depend
    // on which worker took which chunk, so neither does the output.
    std::vector<Report> sums(static_cast<std::size_t>(workers));
    std::atomic<std::int64_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto work = [&](Report& sum) {
        for (std::int64_t c = next++; c < chunks && !failed; c = next++) {
            try {
                const std::int64_t pulls = std::min(chunkPulls, options.pulls - c * chunkPulls);
                sum.merge(playChunk(options, chunkSeed(options.seed, c), pulls, onPulls));
            } catch (...) {
                const std::lock_guard<std::mutex> hold(failureLock);
                if (!failure) {
                    failure = std::current_exception();
                }
                failed = true;
            }
        }
    };
    std::vector<std::thread> threads;
    for (int w = 1; w < workers; ++w) {
        threads.emplace_back(work, std::ref(sums[static_cast<std::size_t>(w)]));
    }
    work(sums[0]);
    for (std::thread& t : threads) {
        t.join();
    }
    if (showProgress) {
        progress << '\n';
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    Report report;
    for (const Report& sum : sums) {
        report.merge(sum);
    }
    if (options.json) {
        printJson(options, report, out);
    } else {
        printTable(options, report, out);
    }
    return 0;
}

}  // namespace ww
