// The simulate tool against the odds the game promises: shares of each rarity and the
// pulls between five-stars from the threshold table, the featured shares of the wishes,
// the items a wish can never give, and wish 1's guarantee. Seeds are fixed; tolerances are
// about five standard deviations of the sample, so a correct engine passes every time.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

struct ToolRun {
    int exitCode;
    std::string out;
};

// Runs the built tool through the shell and collects its standard output. Error output is
// discarded, so a refusal shows only in the exit code.
ToolRun runTool(const std::string& args) {
    const std::string command = std::string(WISHWELL_BINARY) + " simulate " + args + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    char buffer[4096];
    std::size_t n = 0;
    // The pipe is read to its end before it is closed, so a report longer than the buffer arrives
    // whole and the tool is not cut off while writing.
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) {
        out.append(buffer, n);
    }
    // The exit status comes only from pclose, so the pointer gives up the pipe here; otherwise its
    // deleter would close it a second time.
    const int status = pclose(pipe.release());
    return {WEXITSTATUS(status), out};
}

Json simulate(int wish, const char* mode, long pulls, int seed) {
    const ToolRun run =
        runTool("--wish " + std::to_string(wish) + " --mode " + mode + " --pulls " +
                std::to_string(pulls) + " --seed " + std::to_string(seed) + " --json");
    EXPECT_EQ(run.exitCode, 0);
    // With exceptions off, bad output parses to a discarded value, and the next check can print
    // the text that failed.
    Json j = Json::parse(run.out, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << run.out;
    return j;
}

// Divides by results, not pulls, because one ten-pull counts as ten results.
double share(const Json& j, const char* stars) {
    return j["rarity"][stars].get<double>() / j["results"].get<double>();
}

// The single-pull odds: the n-th pull after a five-star rolls with garantFiveStar at
// 6 + n (at most 16), so five stars come with (7 + n)/1000 and four stars with (45 - n)/1000
// until the cap, 17 and 35 per thousand from there.
struct SingleOdds {
    double fiveShare;
    double fourShare;
    double meanGap;
    long median;
    long p90;
};

// Walks one gap pull by pull. Here survive is the chance that pull n is reached without a
// five-star: 1 for the first, 0.992 for the second, as the first gives a five-star with 8/1000.
// Summing survive gives the mean gap, and summing survive times five gives the chance that the gap
// has ended by pull n.
SingleOdds singleOdds() {
    double survive = 1.0;
    double length = 0.0;
    double fours = 0.0;
    double cumulative = 0.0;
    long median = 0;
    long p90 = 0;
    // From n = 10 each pull ends the gap with 17/1000, so what is left after 5000 pulls is far too
    // small to matter.
    for (long n = 1; n < 5000; ++n) {
        const double five = static_cast<double>(std::min(7 + n, 17L)) / 1000.0;
        const double four = static_cast<double>(std::max(45 - n, 35L)) / 1000.0;
        length += survive;
        fours += survive * four;
        cumulative += survive * five;
        // Zero means not found yet, so the first n to reach the half is kept.
        if (median == 0 && cumulative >= 0.5) {
            median = n;
        }
        if (p90 == 0 && cumulative >= 0.9) {
            p90 = n;
        }
        survive *= 1.0 - five;
    }
    // A gap holds exactly one five-star, so its share is one over the mean gap; the four-stars
    // expected in a gap are divided by the same length.
    return {1.0 / length, fours / length, length, median, p90};
}

TEST(Simulate, SinglePullsFollowTheThresholdTable) {
    const SingleOdds odds = singleOdds();
    // The first pull after a reset: 0.8 % five-star, 4.4 % four-star.
    ASSERT_NEAR(singleOdds().fiveShare, 1.0 / odds.meanGap, 1e-12);
    const Json j = simulate(1, "single", 1'000'000, 7);
    EXPECT_EQ(j["results"], 1'000'000);
    EXPECT_EQ(
        j["rarity"]["5"].get<long>() + j["rarity"]["4"].get<long>() + j["rarity"]["3"].get<long>(),
        1'000'000);
    EXPECT_NEAR(share(j, "5"), odds.fiveShare, 6e-4);
    EXPECT_NEAR(share(j, "4"), odds.fourShare, 1e-3);
    // The two chances add up to 52/1000 at every n, as (7 + n) + (45 - n) or 17 + 35, so
    // three-stars keep 0.948 wherever the gap stands.
    EXPECT_NEAR(share(j, "3"), 0.948, 1.1e-3);
    // A million pulls hold only about 16,000 gaps of some 61 pulls, so the gap figures need wider
    // tolerances than the shares.
    EXPECT_NEAR(j["gaps"]["mean"].get<double>(), odds.meanGap, 2.5);
    EXPECT_NEAR(j["gaps"]["median"].get<double>(), static_cast<double>(odds.median), 3.0);
    EXPECT_NEAR(j["gaps"]["p90"].get<double>(), static_cast<double>(odds.p90), 6.0);
}

TEST(Simulate, FeaturedSharesOfTheWishes) {
    const struct {
        int wish;
        const char* mode;
        long pulls;
        double featured;
    } cases[] = {{2, "single", 1'000'000, 9.0 / 16.0}, {5, "single", 1'000'000, 0.5},
                 {3, "ten", 20'000, 9.0 / 16.0},       {6, "ten", 20'000, 0.5},
                 {1, "single", 200'000, 0.0},          {4, "ten", 5'000, 0.0}};
    for (const auto& c : cases) {
        const Json j = simulate(c.wish, c.mode, c.pulls, 11);
        const double fives = j["rarity"]["5"].get<double>();
        // Stops before the division below if the sample has no five-star.
        ASSERT_GT(fives, 0.0);
        EXPECT_NEAR(j["featured"].get<double>() / fives, c.featured, 0.03)
            << "wish " << c.wish << " " << c.mode;
    }
}

TEST(Simulate, NoWishGivesWhatItsPoolsLeaveOut) {
    const struct {
        int wish;
        const char* mode;
        long pulls;
        std::vector<std::string> never;
        // These must turn up, which shows that a zero in the other list comes from the pool and
        // not from a sample too small. Pools differ by mode as well: wish 6 gives card5_1 in tens
        // but not in singles.
        std::vector<std::string> sometimes;
    } cases[] = {
        {1,
         "single",
         300'000,
         {"hero4_12", "hero4_13", "hero5_8", "hero5_9", "hero5_10", "card5_1", "card5_5",
          "card5_10"},
         {"hero4_11", "hero5_7", "card4_21"}},
        {4,
         "ten",
         30'000,
         {"card5_1", "card5_9", "card5_10", "hero5_8", "hero5_9", "hero5_10"},
         {"card5_2", "card5_8", "hero5_1", "hero5_7", "hero4_13"}},
        {5, "single", 300'000, {"hero5_8", "card5_1"}, {"hero5_9", "hero5_7"}},
        {5, "ten", 30'000, {"hero5_8"}, {"hero5_9"}},
        {6, "single", 300'000, {"card5_1"}, {"card5_9", "card5_2"}},
        {6, "ten", 30'000, {"card5_10"}, {"card5_1", "card5_9"}},
        {8, "single", 300'000, {"card5_1", "card5_9"}, {"card5_10", "card5_2"}},
        {8, "ten", 30'000, {"card5_9"}, {"card5_1", "card5_10"}},
    };
    for (const auto& c : cases) {
        const Json j = simulate(c.wish, c.mode, c.pulls, 3);
        long total = 0;
        for (const auto& [key, count] : j["items"].items()) {
            total += count.get<long>();
        }
        EXPECT_EQ(total, j["results"].get<long>()) << "every result is one counted item";
        for (const auto& key : c.never) {
            // The report is const, and looking up an absent key in it is not allowed, so items
            // never drawn must be listed with a count of 0.
            EXPECT_EQ(j["items"][key], 0) << "wish " << c.wish << " " << c.mode << " " << key;
        }
        for (const auto& key : c.sometimes) {
            EXPECT_GT(j["items"][key], 0) << "wish " << c.wish << " " << c.mode << " " << key;
        }
    }
}

TEST(Simulate, WishOneGuaranteesAFiveStarEveryFifthTenPull) {
    const Json one = simulate(1, "ten", 2'000, 5);
    EXPECT_EQ(one["results"], 20'000);
    // 2,000 ten-pulls hold 400 groups of five, each owing at least one five-star, and five
    // ten-pulls are 50 results, the longest gap allowed.
    EXPECT_GE(one["rarity"]["5"].get<long>(), 400);
    EXPECT_LE(one["gaps"]["max"].get<long>(), 50);
    // Without it, long droughts happen.
    const Json two = simulate(2, "ten", 2'000, 5);
    EXPECT_GT(two["gaps"]["max"].get<long>(), 50);
}

TEST(Simulate, TheSameSeedGivesTheSameReport) {
    EXPECT_EQ(simulate(7, "ten", 300, 99), simulate(7, "ten", 300, 99));
    // Only the items are compared, so a difference elsewhere in the report cannot satisfy the
    // check.
    EXPECT_NE(simulate(7, "ten", 300, 99)["items"], simulate(7, "ten", 300, 98)["items"]);
}

TEST(Simulate, TheToolsChunksGiveOneReportForAnyJobs) {
    // Two and a half chunks of the tool's own size.
    const std::string args = "--wish 3 --mode ten --pulls 250000 --seed 8 --json --jobs ";
    const ToolRun one = runTool(args + "1");
    ASSERT_EQ(one.exitCode, 0);
    // 250,000 ten-pulls make 2,500,000 results. The match is on raw text, so it also needs JSON
    // without a space after the colon.
    ASSERT_NE(one.out.find("\"results\":2500000"), std::string::npos) << one.out;
    for (const char* jobs : {"2", "7"}) {
        const ToolRun other = runTool(args + jobs);
        EXPECT_EQ(other.exitCode, 0);
        EXPECT_EQ(other.out, one.out) << "--jobs " << jobs;
    }
}

TEST(Simulate, RefusesABadCommandLine) {
    // One fault per line: wish out of range, unknown mode, zero pulls, pulls left out, unknown
    // option, zero jobs, and jobs without a value.
    for (const char* args :
         {"--wish 9 --mode single --pulls 5", "--wish 1 --mode twice --pulls 5",
          "--wish 1 --mode ten --pulls 0", "--wish 1 --mode ten",
          "--wish 1 --mode ten --pulls 5 --colour", "--wish 1 --mode ten --pulls 5 --jobs 0",
          "--wish 1 --mode ten --pulls 5 --jobs"}) {
        EXPECT_EQ(runTool(args).exitCode, 2) << args;
    }
    // Leaving out the seed and the JSON switch is still valid and prints the table.
    const ToolRun table = runTool("--wish 3 --mode single --pulls 1000");
    EXPECT_EQ(table.exitCode, 0);
    EXPECT_NE(table.out.find("5 stars"), std::string::npos) << table.out;
}

}  // namespace
