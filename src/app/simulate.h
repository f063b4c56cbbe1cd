// `wishwell simulate`: many pulls on one wish, played headless through the real game, and
// what came out of them (rarity shares, featured share, every item's count, the gaps
// between five-star results), as a table or as one JSON object.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace ww {

struct SimulateOptions {
    int wish = 1;
    bool tenPulls = false;
    std::int64_t pulls = 0;  // single pulls, or ten-pulls in ten mode
    std::uint64_t seed = 1;
    bool json = false;
    bool help = false;
    int jobs = 0;  // worker threads; 0 for one per core
    // Pulls per chunk; 0 for the tool's own size. Not on the command line: tests use it to
    // cut a short run into many chunks.
    std::int64_t chunkPulls = 0;
};

struct ParsedSimulate {
    SimulateOptions options;
    std::string error;  // empty when the command line was fine
};

// The words after "simulate".
[[nodiscard]] ParsedSimulate parseSimulateOptions(const std::vector<std::string>& args);
[[nodiscard]] std::string simulateUsage();

// A run is cut into chunks of this many pulls, each played by a fresh game from a seed of
// its own (the first from --seed itself), and their counts are summed: what a run prints
// depends on its arguments only, never on the number of threads.
[[nodiscard]] std::int64_t simulateChunkPulls(const SimulateOptions& options);

// Runs the pulls and prints the report on `out`, a progress line on `progress` for long
// runs. Returns the exit code; throws when a chunk's screens and collection disagree.
int runSimulate(const SimulateOptions& options, std::ostream& out, std::ostream& progress);

// The whole subcommand: parse, then run or explain. Exit code 2 for a bad command line.
int simulateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace ww
