// A simulation cut into chunks prints the same report whatever the number of worker
// threads: in process with small chunks (many chunks, a short last one), and through the
// tool with its own chunk size.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <memory>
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

std::string tool(const std::string& args) {
    const std::string command = std::string(WISHWELL_BINARY) + " simulate " + args + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) {
        out.append(buffer, n);
    }
    EXPECT_EQ(WEXITSTATUS(pclose(pipe.release())), 0) << args;
    return out;
}

TEST(SimulateJobs, TheToolsChunksGiveOneReportForAnyJobs) {
    // Two and a half chunks of the tool's own size.
    const std::string args = "--wish 3 --mode ten --pulls 250000 --seed 8 --json --jobs ";
    const std::string one = tool(args + "1");
    ASSERT_NE(one.find("\"results\":2500000"), std::string::npos) << one;
    EXPECT_EQ(tool(args + "2"), one);
    EXPECT_EQ(tool(args + "7"), one);
}

}  // namespace
}  // namespace ww
