// The odds against the real game played many times: `wishwell simulate` pulls through the
// pull buttons, and its long-run shares, featured share and gaps between five-stars must
// hold the exact values within the 99.9 % confidence interval of the run. The run is
// 10^7 pulls per wish and mode in 20 independent batches (seeds); the interval is the
// t-interval of the batch means, Bonferroni-split over the figures of one wish and mode, so
// the whole test of a wish and mode is held to 99.9 %. Under the sanitizers, which run
// every pull about ten times slower, the run is 10^6 pulls with the interval of that run.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "odds/wish_odds.h"
#include "warp/wish_table.h"

namespace ww::testing {
namespace {

using Json = nlohmann::json;
using odds::Mode;

#if defined(__SANITIZE_ADDRESS__)
constexpr long kPulls = 1'000'000;
#else
constexpr long kPulls = 10'000'000;
#endif
constexpr int kBatches = 20;
constexpr double kLevel = 0.999;

Json simulate(int wish, Mode mode, long purchases, int seed) {
    const std::string command =
        std::string(WISHWELL_BINARY) + " simulate --wish " + std::to_string(wish) + " --mode " +
        (mode == Mode::Ten ? "ten" : "single") + " --pulls " + std::to_string(purchases) +
        " --seed " + std::to_string(seed) + " --json 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    char buffer[65536];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) {
        out.append(buffer, n);
    }
    const int status = pclose(pipe.release());
    EXPECT_EQ(WEXITSTATUS(status), 0) << command;
    return Json::parse(out, nullptr, false);
}

// Student's t with `df` degrees of freedom: the x with P(T <= x) = p, for p above 1/2,
// from the density integrated by Simpson's rule (ample for the figures of a test).
double studentQuantile(double p, int df) {
    const double nu = df;
    const double c =
        std::exp(std::lgamma((nu + 1) / 2) - std::lgamma(nu / 2)) / std::sqrt(nu * std::acos(-1.0));
    auto density = [&](double t) { return c * std::pow(1 + t * t / nu, -(nu + 1) / 2); };
    auto cdf = [&](double x) {
        constexpr int kSteps = 4000;
        const double h = x / kSteps;
        double sum = density(0) + density(x);
        for (int i = 1; i < kSteps; ++i) {
            sum += density(i * h) * (i % 2 == 1 ? 4 : 2);
        }
        return 0.5 + sum * h / 3;
    };
    double lo = 0;
    double hi = 100;
    for (int i = 0; i < 100; ++i) {
        const double mid = (lo + hi) / 2;
        (cdf(mid) < p ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

struct Figure {
    std::string name;
    double exact;
    std::vector<double> batches;
};

struct AgreementCase {
    int wish;
    Mode mode;
};

class SimulateAgreement : public ::testing::TestWithParam<AgreementCase> {};

TEST_P(SimulateAgreement, SharesFeaturedAndGapsHoldTheExactOdds) {
    const auto [wish, mode] = GetParam();
    const odds::WishOdds exact = odds::wishOdds(wish, {});
    const odds::ModeOdds& m = mode == Mode::Ten ? exact.ten : exact.single;
    const long purchases = (mode == Mode::Ten ? kPulls / kTenPullResults : kPulls) / kBatches;

    // The gaps' distribution at the points where it passes a quarter, a half, three
    // quarters, 90 % and 99 %, and its mean.
    std::vector<Figure> figures = {{"five-star share", m.longRun.five, {}},
                                   {"four-star share", m.longRun.four, {}},
                                   {"mean gap", 0.0, {}}};
    if (m.featuredShare) {
        figures.push_back({"featured share of the five-stars", *m.featuredShare, {}});
    }
    std::vector<std::size_t> gapPoints;
    double cumulative = 0.0;
    std::size_t nextQuantile = 0;
    const double quantiles[] = {0.25, 0.5, 0.75, 0.9, 0.99};
    for (std::size_t k = 0; k < m.gaps.size(); ++k) {
        figures[2].exact += static_cast<double>(k + 1) * m.gaps[k];
        cumulative += m.gaps[k];
        if (nextQuantile < std::size(quantiles) && cumulative >= quantiles[nextQuantile]) {
            gapPoints.push_back(k);
            figures.push_back({"gaps up to " + std::to_string(k + 1), cumulative, {}});
            while (nextQuantile < std::size(quantiles) && cumulative >= quantiles[nextQuantile]) {
                ++nextQuantile;
            }
        }
    }

    for (int batch = 0; batch < kBatches; ++batch) {
        const Json j =
            simulate(wish, mode, purchases, 1000 * wish + batch + (mode == Mode::Ten ? 500 : 0));
        ASSERT_FALSE(j.is_discarded());
        const double results = j["results"].get<double>();
        const double fives = j["rarity"]["5"].get<double>();
        figures[0].batches.push_back(fives / results);
        figures[1].batches.push_back(j["rarity"]["4"].get<double>() / results);
        figures[2].batches.push_back(j["gaps"]["mean"].get<double>());
        std::size_t next = 3;
        if (m.featuredShare) {
            figures[next++].batches.push_back(j["featured"].get<double>() / fives);
        }
        const std::vector<double> counts = j["gaps"]["counts"].get<std::vector<double>>();
        double gapsSeen = 0.0;
        for (double c : counts) {
            gapsSeen += c;
        }
        for (std::size_t point : gapPoints) {
            double upTo = 0.0;
            for (std::size_t k = 0; k <= point && k < counts.size(); ++k) {
                upTo += counts[k];
            }
            figures[next++].batches.push_back(upTo / gapsSeen);
        }
    }

    const double t =
        studentQuantile(1 - (1 - kLevel) / (2 * static_cast<double>(figures.size())), kBatches - 1);
    for (const Figure& f : figures) {
        double mean = 0.0;
        for (double x : f.batches) {
            mean += x;
        }
        mean /= kBatches;
        double squares = 0.0;
        for (double x : f.batches) {
            squares += (x - mean) * (x - mean);
        }
        // A figure that cannot vary (wish 1's ten-pulls never leave more than 50 results
        // between five-stars) is held to rounding.
        const double halfWidth =
            std::max(t * std::sqrt(squares / (kBatches - 1) / kBatches), 1e-12);
        EXPECT_NEAR(mean, f.exact, halfWidth) << f.name;
        std::printf("odds agreement: wish %d %s, %s: exact %.6g, simulated %.6g +- %.2g\n", wish,
                    mode == Mode::Ten ? "ten" : "single", f.name.c_str(), f.exact, mean, halfWidth);
    }
}

std::vector<AgreementCase> everyWishAndMode() {
    std::vector<AgreementCase> cases;
    for (int wish = 1; wish <= kWishCount; ++wish) {
        cases.push_back({wish, Mode::Single});
        cases.push_back({wish, Mode::Ten});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Wishes, SimulateAgreement, ::testing::ValuesIn(everyWishAndMode()),
                         [](const ::testing::TestParamInfo<AgreementCase>& info) {
                             return "Wish" + std::to_string(info.param.wish) +
                                    (info.param.mode == Mode::Single ? "Single" : "Ten");
                         });

}  // namespace
}  // namespace ww::testing
