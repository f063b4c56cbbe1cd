// A simulation cut into chunks prints the same report whatever the number of worker
// threads, in process with small chunks (many chunks, a short last one). The tool's own
// chunk size is tried by the simulate tests.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/simulate.h"

namespace ww {
namespace {

std::string report(SimulateOptions o, int jobs) {
    o.jobs = jobs;
    std::ostringstream out;
    std::ostringstream progress;
    EXPECT_EQ(runSimulate(o, out, progress), 0) << progress.str();
    return out.str();
}

TEST(SimulateJobs, TheReportDoesNotDependOnTheThreads) {
    const struct {
        int wish;
        bool ten;
        std::int64_t pulls;
        std::int64_t chunk;
        bool json;
    } cases[] = {
        {2, false, 20'000, 997, true},  // 21 chunks, the last of 60 pulls
        {1, true, 1'500, 131, true},    // wish 1's guarantee and attempts in every chunk
        {5, true, 700, 100, false},     // the table
    };
    for (const auto& c : cases) {
        SimulateOptions o;
        o.wish = c.wish;
        o.tenPulls = c.ten;
        o.pulls = c.pulls;
        o.seed = 31;
        o.json = c.json;
        o.chunkPulls = c.chunk;
        const std::string one = report(o, 1);
        EXPECT_EQ(report(o, 2), one) << "wish " << c.wish;
        EXPECT_EQ(report(o, 7), one) << "wish " << c.wish;
        // Each chunk is a game of its own: cutting differently plays other games.
        SimulateOptions whole = o;
        whole.chunkPulls = c.pulls;
        EXPECT_NE(report(whole, 1), one) << "wish " << c.wish;
    }
}

}  // namespace
}  // namespace ww
