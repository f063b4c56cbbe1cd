// `wishwell odds`: the exact odds of one wish, from the player's saved progress (read, never
// written) or from a given threshold, as a table or as one JSON object.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace ww {

struct OddsOptions {
    int wish = 0;
    std::optional<bool> tenPulls;  // both modes when not given
    int pulls = 1000;              // the length of the within-N table
    std::optional<std::filesystem::path> dataDir;
    std::optional<int> threshold;  // garantFiveStar; garantFoStar one above it
    bool json = false;
    bool help = false;
};

struct ParsedOdds {
    OddsOptions options;
    std::string error;  // empty when the command line was fine
};

[[nodiscard]] ParsedOdds parseOddsOptions(const std::vector<std::string>& args);
[[nodiscard]] std::string oddsUsage();

// The whole subcommand. Exit code 2 for a bad command line, 1 when the saved progress
// cannot be read or holds thresholds the odds do not model.
int oddsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace ww
