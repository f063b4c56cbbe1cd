// The statistics page as lines of text: what the history comes to for one wish or for
// all, the honesty check of the shares, and the luck lines when exact odds are at hand.
// Kept apart from the scene so every line can be checked in every language.
#pragma once

#include <string>
#include <vector>

#include "history/luck.h"
#include "history/pull_history.h"
#include "history/statistics.h"

namespace ww {

struct StatLine {
    std::string caption;
    std::string value;
    bool heading = false;  // a caption across the page, no value
};

// `wish` 1..8, or 0 for every wish together. Without `odds` there are no luck lines.
[[nodiscard]] std::vector<StatLine> statisticsLines(const history::Statistics& s,
                                                    const history::PullHistory& h, int wish,
                                                    int language, const history::LuckOdds* odds);

}  // namespace ww
