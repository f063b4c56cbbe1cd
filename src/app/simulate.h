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
};

struct ParsedSimulate {
    SimulateOptions options;
    std::string error;  // empty when the command line was fine
};

// The words after "simulate".
[[nodiscard]] ParsedSimulate parseSimulateOptions(const std::vector<std::string>& args);
[[nodiscard]] std::string simulateUsage();

// Runs the pulls and prints the report on `out`, a progress line on `progress` for long
// runs. Returns the exit code.
int runSimulate(const SimulateOptions& options, std::ostream& out, std::ostream& progress);

// The whole subcommand: parse, then run or explain. Exit code 2 for a bad command line.
int simulateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace ww
