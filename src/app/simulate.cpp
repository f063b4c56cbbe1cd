// A simulation run: the session played pull by pull, its report checked against what the
// screens showed, then printed.
#include "app/simulate.h"

#include <algorithm>
#include <cstdint>

#include "app/pull_session.h"
#include "app/simulate_output.h"
#include "app/simulate_stats.h"

namespace ww {
namespace {

// Runs at least this long get a progress line.
constexpr std::int64_t kProgressSingles = 2'000'000;
constexpr std::int64_t kProgressTens = 200'000;

}  // namespace

int runSimulate(const SimulateOptions& options, std::ostream& out, std::ostream& progress) {
    PullSession session(options);
    const bool showProgress =
        options.pulls >= (options.tenPulls ? kProgressTens : kProgressSingles);
    const std::int64_t tick = std::max<std::int64_t>(options.pulls / 100, 1);
    for (std::int64_t p = 1; p <= options.pulls; ++p) {
        if (options.tenPulls) {
            session.ten();
        } else {
            session.single();
        }
        if (showProgress && (p % tick == 0 || p == options.pulls)) {
            progress << "\rsimulate: " << p << " of " << options.pulls << " pulls" << std::flush;
        }
    }
    if (showProgress) {
        progress << '\n';
    }
    session.finish();
    const Report report = session.report();

    // The collection and the screens must tell the same story.
    const std::int64_t expected = options.tenPulls ? options.pulls * 10 : options.pulls;
    if (report.results != expected || report.byStars[0] != session.fiveStarsSeen()) {
        progress << "wishwell simulate: the collection counted " << report.results
                 << " results and " << report.byStars[0] << " five-stars, the screens showed "
                 << expected << " and " << session.fiveStarsSeen() << "\n";
        return 1;
    }
    if (options.json) {
        printJson(options, report, out);
    } else {
        printTable(options, report, out);
    }
    return 0;
}

}  // namespace ww
